#include "AppServices/DiagnosticEvent.hpp"

#include "Platform/Http/UrlError.hpp"
#include "TolvaCore/StopToken.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace tolva::AppServices {

using TolvaCore::Json;
using Kind = DiagnosticEvent::Kind;

static constexpr std::array<std::string_view, 47> kindNames = {
    "appLaunched", "enteredBackground", "enteredForeground", "memoryWarning", "thermalStateChanged",
    "downloadStarted", "downloadPaused", "downloadFinished", "downloadFailed", "downloadRefusedForSpace",
    "preparationStarted", "preparationFinished", "preparationFailed", "modelStageStarted", "modelStageFinished",
    "speedCheckFinished", "speedCheckFailed", "jobStarted", "jobStageReached", "jobPaused", "jobResumed",
    "jobFinished", "jobStopped", "jobFailed", "jobInterruptedInBackground", "jobSlowed", "jobFullSpeed",
    "jobStopRequested", "appLocked", "appUnlocked", "recordingStarted", "recordingEnded", "recordingFailed",
    "recordingStoppedForSpace", "recordingInterrupted", "recordingResumed", "recordingPaused",
    "recordingWaitingForUser", "recordingSegmentRefused", "protectedDataUnavailable",
    "protectedDataAvailable", "liveActivityRefused", "recordingRecovered", "backgroundWorkGranted",
    "backgroundWorkExpired", "reportSent", "unsafeFileNamesSkipped",
};
static_assert(static_cast<std::size_t>(Kind::unsafeFileNamesSkipped) + 1 == kindNames.size());

std::string_view kindName(Kind kind) { return kindNames[static_cast<std::size_t>(kind)]; }

std::int64_t wholeUnixSeconds(TolvaCore::Date date) {
  const double unix = date.unixSeconds();
  return std::isfinite(unix) && std::fabs(unix) < 9e18 ? static_cast<std::int64_t>(std::trunc(unix)) : 0;
}

static double roundedAwayFromZero(double value, double scale) { return std::round(value * scale) / scale; }

DiagnosticEvent DiagnosticEvent::make(Kind kind, TolvaCore::Date at, std::int64_t launch,
                                      std::optional<std::int64_t> stage, std::optional<double> seconds,
                                      std::optional<double> audioSeconds, std::optional<std::int64_t> count,
                                      std::optional<ErrorSource> errorSource, std::optional<std::int64_t> errorCode,
                                      std::optional<std::int64_t> state) {
  DiagnosticEvent event;
  event.kind = kind;
  event.at = wholeUnixSeconds(at);
  event.launch = launch;
  event.stage = stage;
  if (seconds) event.seconds = roundedAwayFromZero(*seconds, 10);
  if (audioSeconds) event.audioSeconds = std::round(*audioSeconds);
  event.count = count;
  event.errorSource = errorSource;
  event.errorCode = errorCode;
  event.state = state;
  return event;
}

DiagnosticEvent::ErrorDetails DiagnosticEvent::errorDetails(const std::exception& error) {
  if (dynamic_cast<const TolvaCore::CancellationError*>(&error)) return {ErrorSource::cancelled, 0};
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    const auto& code = system->code();
    if (code.category() == Platform::urlErrorCategory()) {
      if (code.value() == static_cast<int>(Platform::UrlError::cancelled)) return {ErrorSource::cancelled, code.value()};
      return {ErrorSource::network, code.value()};
    }
    if (code.category() == std::generic_category() || code.category() == std::system_category())
      return {ErrorSource::files, code.value()};
    return {ErrorSource::other, code.value()};
  }
  return {ErrorSource::other, 0};
}

DiagnosticEvent::ErrorDetails DiagnosticEvent::errorDetails(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return errorDetails(known);
  } catch (...) {
    return {ErrorSource::other, 0};
  }
}

static Json finiteNumber(double value) {
  if (!std::isfinite(value)) throw std::domain_error("non-finite number in a diagnostic event");
  return value;
}

Json DiagnosticEvent::toJson() const {
  Json json = {{"kind", kindName(kind)}, {"at", at}, {"launch", launch}};
  if (stage) json["stage"] = *stage;
  if (seconds) json["seconds"] = finiteNumber(*seconds);
  if (audioSeconds) json["audioSeconds"] = finiteNumber(*audioSeconds);
  if (count) json["count"] = *count;
  if (errorSource) json["errorSource"] = static_cast<int>(*errorSource);
  if (errorCode) json["errorCode"] = *errorCode;
  if (state) json["state"] = *state;
  return json;
}

DiagnosticEvent DiagnosticEvent::fromJson(const Json& json) {
  using namespace TolvaCore;
  const auto name = required<std::string>(json, "kind");
  std::optional<Kind> kind;
  for (std::size_t i = 0; i < kindNames.size(); ++i)
    if (kindNames[i] == name) kind = static_cast<Kind>(i);
  if (!kind) throw DecodingError(DecodingError::Kind::dataCorrupted, "Cannot initialize Kind from invalid String value " + name);
  DiagnosticEvent event;
  event.kind = *kind;
  event.at = required<std::int64_t>(json, "at");
  event.launch = required<std::int64_t>(json, "launch");
  event.stage = optional<std::int64_t>(json, "stage");
  event.seconds = optional<double>(json, "seconds");
  event.audioSeconds = optional<double>(json, "audioSeconds");
  event.count = optional<std::int64_t>(json, "count");
  if (auto source = optional<int>(json, "errorSource")) {
    if (*source < 0 || *source > 4)
      throw DecodingError(DecodingError::Kind::dataCorrupted, "Cannot initialize ErrorSource from invalid Int value");
    event.errorSource = static_cast<ErrorSource>(*source);
  }
  event.errorCode = optional<std::int64_t>(json, "errorCode");
  event.state = optional<std::int64_t>(json, "state");
  return event;
}

}  // namespace tolva::AppServices
