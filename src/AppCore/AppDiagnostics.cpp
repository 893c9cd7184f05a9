#include "AppCore/AppDiagnostics.hpp"

#include "AppServices/AppPaths.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaCore/Uuid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolva::AppCore {

namespace fs = std::filesystem;
using AppServices::DiagnosticEvent;
using AppServices::DiagnosticsReport;

bool isRunningTests() { return std::getenv("TOLVA_UNDER_TEST") != nullptr; }

#ifndef TOLVA_VERSION
#define TOLVA_VERSION "0.1.0"
#endif
#ifndef TOLVA_BUILD
#define TOLVA_BUILD "1"
#endif

ApplicationInfo ApplicationInfo::current() {
  return {TolvaCore::Json{{"shortVersion", TOLVA_VERSION}, {"build", TOLVA_BUILD}}};
}

AppDiagnostics::AppDiagnostics(std::optional<fs::path> directory, std::shared_ptr<const Platform::SystemFacts> facts,
                               ApplicationInfo info)
    : directory_(std::move(directory)), facts_(std::move(facts)), info_(std::move(info)) {
  if (directory_) log_ = std::make_unique<AppServices::DiagnosticsLog>(*directory_);
}

AppDiagnostics& AppDiagnostics::shared() {
  static AppDiagnostics instance = [] {
    std::optional<fs::path> folder;
    if (!isRunningTests()) {
      try {
        folder = AppServices::AppPaths::standard().root / "diagnostics";
      } catch (const std::exception&) {
        // Without an application folder diagnostics keep nothing.
      }
    }
    return AppDiagnostics(folder, std::make_shared<Platform::LinuxSystemFacts>(), ApplicationInfo::current());
  }();
  return instance;
}

void AppDiagnostics::start() {
  if (!log_) return;
  log_->beginLaunch();
  record(DiagnosticEvent::Kind::appLaunched, {}, {}, {}, {}, nullptr, facts_->thermalState());
}

void AppDiagnostics::record(DiagnosticEvent::Kind kind, std::optional<std::int64_t> stage,
                            std::optional<double> seconds, std::optional<double> audioSeconds,
                            std::optional<std::int64_t> count, std::exception_ptr error,
                            std::optional<std::int64_t> state) {
  if (!log_) return;
  std::optional<DiagnosticEvent::ErrorSource> source;
  std::optional<std::int64_t> code;
  if (error) {
    const auto details = DiagnosticEvent::errorDetails(error);
    source = details.source;
    code = details.code;
  }
  log_->record(DiagnosticEvent::make(kind, TolvaCore::Date::now(), 0, stage, seconds, audioSeconds, count, source,
                                     code, state));
}

void AppDiagnostics::didReceiveDiagnosticPayloads(const std::vector<std::string>& payloads) {
  if (!directory_) return;
  for (const auto& payload : payloads) {
    const auto seconds = static_cast<std::int64_t>(std::trunc(TolvaCore::Date::now().unixSeconds()));
    const auto name = "system-" + std::to_string(seconds) + "-" + TolvaCore::Uuid::random().text().substr(0, 6) + ".json";
    try {
      TolvaCore::createPrivateFolders(*directory_);
      TolvaCore::writePrivateFileAtomically(*directory_ / name, payload);
    } catch (const std::exception&) {
      // A payload that cannot be kept is lost; the next one may still be.
    }
  }
  const auto files = systemDiagnosticFiles();
  if (files.size() <= keptPayloadFiles) return;
  std::error_code ignored;
  for (std::size_t i = 0; i < files.size() - keptPayloadFiles; ++i) fs::remove(files[i], ignored);
}

std::vector<fs::path> AppDiagnostics::systemDiagnosticFiles() const {
  std::vector<fs::path> files;
  if (!directory_) return files;
  std::error_code error;
  for (fs::directory_iterator it(*directory_, error), end; !error && it != end; it.increment(error)) {
    const auto name = it->path().filename().string();
    if (name.rfind("system-", 0) == 0) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  return files;
}

void AppDiagnostics::erase() {
  if (log_) log_->clear();
  std::error_code ignored;
  for (const auto& file : systemDiagnosticFiles()) fs::remove(file, ignored);
}

static std::string textValue(const TolvaCore::Json& dictionary, const char* key) {
  const auto it = dictionary.find(key);
  return it != dictionary.end() && it->is_string() ? it->get<std::string>() : std::string();
}

DiagnosticsReport::Phone AppDiagnostics::phone() const {
  DiagnosticsReport::Phone phone;
  phone.model = facts_->machine();
  const auto version = facts_->osVersion();
  phone.system = std::to_string(version.major) + "." + std::to_string(version.minor);
  if (version.patch >= 1) phone.system += "." + std::to_string(version.patch);
  const auto languages = facts_->preferredLanguages();
  phone.language = languages.empty() ? "" : languages.front().substr(0, 2);
  const auto storage = facts_->homeVolumeStorage();
  phone.freeStorageMB = static_cast<std::int64_t>(storage.availableBytes.value_or(0) / 1048576);
  phone.totalStorageMB = static_cast<std::int64_t>(storage.totalBytes.value_or(0) / 1048576);
  phone.memoryMB = static_cast<std::int64_t>(facts_->physicalMemoryBytes() >> 20);
  phone.thermalState = facts_->thermalState();
  phone.isInLowPowerMode = facts_->isInLowPowerMode();
  phone.systemBuild = facts_->osVersionText();
  if (const auto memory = facts_->processMemoryBytes()) phone.appMemoryMB = static_cast<std::int64_t>(*memory >> 20);
  return phone;
}

DiagnosticsReport AppDiagnostics::makeReport(const std::string& note, const std::optional<std::string>& reference,
                                             std::vector<DiagnosticsReport::Pack> packs,
                                             std::vector<DiagnosticsReport::Speed> speeds) const {
  std::vector<AppServices::JSONValue> payloads;
  for (const auto& file : systemDiagnosticFiles()) {
    const auto text = TolvaCore::readWholeFile(file);
    if (!text) continue;
    try {
      payloads.push_back(AppServices::JSONValue::fromJson(TolvaCore::Json::parse(*text)));
    } catch (const std::exception&) {
      // A payload that no longer parses is left out of the report.
    }
  }
  DiagnosticsReport::App app{textValue(info_.dictionary, "shortVersion"), textValue(info_.dictionary, "build")};
  std::vector<DiagnosticEvent> events;
  if (log_) events = log_->events(reportEventLimit);
  return DiagnosticsReport::make(reference ? *reference : DiagnosticsReport::makeReference(), TolvaCore::Date::now(),
                                 std::move(app), phone(), std::move(packs), std::move(speeds), std::move(events),
                                 payloads, note);
}

}  // namespace tolva::AppCore
