#include "SettingsUI/Samples/SampleDiagnostics.hpp"

#include "TolvaCore/Json.hpp"

namespace tolva::SettingsUI {

namespace {

// Seconds since 1970 of the sample's launch, and the launch's number.
constexpr std::int64_t launchedAt = 1'765'620'000;
constexpr std::int64_t launch = 12;

}  // namespace

std::optional<PreparedDiagnostics> SampleDiagnostics::prepareReport(const std::string& note,
                                                                    const std::optional<std::string>& reference) {
  std::lock_guard lock(mutex_);
  if (!behaviour_.preparesReport) return std::nullopt;
  const std::string chosen = reference.value_or(sampleReference);
  const TolvaCore::Json events = TolvaCore::Json::array({
      {{"kind", "appLaunched"}, {"at", launchedAt}, {"launch", launch}},
      {{"kind", "jobStarted"}, {"at", launchedAt + 40}, {"launch", launch}, {"stage", 0}},
      {{"kind", "jobFinished"},
       {"at", launchedAt + 652},
       {"launch", launch},
       {"stage", 8},
       {"seconds", 611.8},
       {"audioSeconds", 3128}},
  });
  const TolvaCore::Json report = {
      {"format", 2},   {"reference", chosen}, {"createdAt", launchedAt + 900},
      {"events", events}, {"systemDiagnostics", TolvaCore::Json::array()}, {"note", note},
  };
  return PreparedDiagnostics{chosen, report.dump(2), static_cast<std::int64_t>(events.size()), 0};
}

void SampleDiagnostics::sendReport(const PreparedDiagnostics& prepared) {
  std::lock_guard lock(mutex_);
  if (behaviour_.sendFailure) throw DiagnosticsSendError(*behaviour_.sendFailure);
  sent_.push_back(prepared);
}

void SampleDiagnostics::setSendFailure(std::optional<DiagnosticsFailure> failure) {
  std::lock_guard lock(mutex_);
  behaviour_.sendFailure = failure;
}

std::vector<PreparedDiagnostics> SampleDiagnostics::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

}  // namespace tolva::SettingsUI
