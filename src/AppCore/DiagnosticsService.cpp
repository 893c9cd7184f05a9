#include "AppCore/DiagnosticsService.hpp"

#include "LanguagePacks/PackCatalog.hpp"
#include "Platform/Http/UrlError.hpp"

#include <type_traits>

namespace tolva::AppCore {

using AppServices::DiagnosticsReport;
using SettingsUI::DiagnosticsFailure;
using SettingsUI::DiagnosticsSendError;

namespace {

std::string stateText(const LanguagePacks::PackState& state) {
  return std::visit(
      [](const auto& s) -> std::string {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, LanguagePacks::PackState::Downloading>) return "downloading";
        if constexpr (std::is_same_v<S, LanguagePacks::PackState::NotInstalled>) return "notInstalled";
        if constexpr (std::is_same_v<S, LanguagePacks::PackState::NeedsPreparation>) return "needsPreparation";
        if constexpr (std::is_same_v<S, LanguagePacks::PackState::Ready>) return "ready";
        return "unavailable";
      },
      state.value);
}

std::string endpoint(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/diagnostics";
}

}  // namespace

DiagnosticsService::DiagnosticsService(std::shared_ptr<const LanguagePacks::PackLibrary> packs,
                                       std::shared_ptr<const SpeedRecords> speedRecords, std::optional<std::string> baseURL,
                                       AppDiagnostics& diagnostics, Platform::HttpClient http)
    : packs_(std::move(packs)), speedRecords_(std::move(speedRecords)), baseURL_(std::move(baseURL)),
      diagnostics_(diagnostics), http_(http) {}

std::vector<DiagnosticsReport::Speed> DiagnosticsService::speeds() const {
  std::vector<DiagnosticsReport::Speed> result;
  const auto currentBuild = diagnostics_.facts().osVersionText();
  for (const auto& pack : LanguagePacks::PackCatalog::all()) {
    const auto record = speedRecords_->record(pack.id);
    if (!record.check && record.realFigures.empty()) continue;
    const auto& check = record.check;
    result.push_back(DiagnosticsReport::Speed::make(
        pack.id, check ? std::optional(check->secondsPerWindow) : std::nullopt,
        check ? std::optional(check->secondsPerToken) : std::nullopt, check ? check->separationSeconds : std::nullopt,
        record.checkMinutesPerHour(), record.meanRealFigure(), static_cast<std::int64_t>(record.realFigures.size()),
        record.checkedAt, record.systemBuild && *record.systemBuild == currentBuild));
  }
  return result;
}

std::optional<SettingsUI::PreparedDiagnostics> DiagnosticsService::prepareReport(const std::string& note,
                                                                                 const std::optional<std::string>& reference) {
  std::vector<DiagnosticsReport::Pack> packs;
  for (const auto& pack : LanguagePacks::PackCatalog::all()) packs.push_back({pack.id, stateText(packs_->state(pack))});
  const auto report = diagnostics_.makeReport(note, reference, std::move(packs), speeds());
  try {
    return SettingsUI::PreparedDiagnostics{report.reference, report.encoded(),
                                           static_cast<std::int64_t>(report.events.size()),
                                           static_cast<std::int64_t>(report.systemDiagnostics.size())};
  } catch (const std::domain_error&) {
    return std::nullopt;  // a number that is not finite cannot be written; the screen offers no report
  }
}

void DiagnosticsService::sendReport(const SettingsUI::PreparedDiagnostics& prepared) {
  if (!baseURL_) throw DiagnosticsSendError(DiagnosticsFailure::failed);
  Platform::HttpRequest request;
  request.url = endpoint(*baseURL_);
  request.method = "POST";
  request.headers = {{"Content-Type", "application/json"}};
  request.body = prepared.data;
  request.timeout = std::chrono::seconds(60);
  Platform::HttpResponse response;
  try {
    response = http_.send(request);
  } catch (const std::system_error& error) {
    using Platform::UrlError;
    const auto code = static_cast<UrlError>(error.code().value());
    const bool offline = error.code().category() == Platform::urlErrorCategory() &&
                         (code == UrlError::notConnectedToInternet || code == UrlError::networkConnectionLost ||
                          code == UrlError::dataNotAllowed);
    throw DiagnosticsSendError(offline ? DiagnosticsFailure::noConnection : DiagnosticsFailure::failed);
  }
  switch (response.status) {
    case 200:
    case 409: diagnostics_.record(AppServices::DiagnosticEvent::Kind::reportSent); return;
    case 401:
    case 403: throw DiagnosticsSendError(DiagnosticsFailure::refused);
    case 429: throw DiagnosticsSendError(DiagnosticsFailure::tooMany);
    default: throw DiagnosticsSendError(DiagnosticsFailure::failed);
  }
}

}  // namespace tolva::AppCore
