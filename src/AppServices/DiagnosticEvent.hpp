#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

namespace tolva::AppServices {

// One entry of the diagnostics event log. It carries only kinds, times,
// counts, stage and state numbers and error classes: never a name, title,
// text, path or error message.
struct DiagnosticEvent {
  enum class Kind {
    appLaunched, enteredBackground, enteredForeground, memoryWarning, thermalStateChanged,
    downloadStarted, downloadPaused, downloadFinished, downloadFailed, downloadRefusedForSpace,
    preparationStarted, preparationFinished, preparationFailed, modelStageStarted, modelStageFinished,
    speedCheckFinished, speedCheckFailed, jobStarted, jobStageReached, jobPaused, jobResumed,
    jobFinished, jobStopped, jobFailed, jobInterruptedInBackground, jobSlowed, jobFullSpeed,
    jobStopRequested, appLocked, appUnlocked, recordingStarted, recordingEnded, recordingFailed,
    recordingStoppedForSpace, recordingInterrupted, recordingResumed, recordingPaused,
    recordingWaitingForUser, recordingSegmentRefused, protectedDataUnavailable,
    protectedDataAvailable, liveActivityRefused, recordingRecovered, backgroundWorkGranted,
    backgroundWorkExpired, reportSent, unsafeFileNamesSkipped,
  };

  // Written as its number.
  enum class ErrorSource { other = 0, network = 1, modelRuntime = 2, files = 3, cancelled = 4 };

  struct ErrorDetails {
    ErrorSource source;
    std::int64_t code;
    bool operator==(const ErrorDetails&) const = default;
  };

  Kind kind = Kind::appLaunched;
  std::int64_t at = 0;  // whole seconds since 1970, fraction cut off
  std::int64_t launch = 0;
  std::optional<std::int64_t> stage;
  std::optional<double> seconds;       // tenths
  std::optional<double> audioSeconds;  // whole seconds
  std::optional<std::int64_t> count;
  std::optional<ErrorSource> errorSource;
  std::optional<std::int64_t> errorCode;
  std::optional<std::int64_t> state;

  // Applies the event's rounding: `at` cut to whole seconds, `seconds` to
  // tenths and `audioSeconds` to whole seconds, halves away from zero.
  static DiagnosticEvent make(Kind kind, TolvaCore::Date at, std::int64_t launch = 0,
                              std::optional<std::int64_t> stage = {}, std::optional<double> seconds = {},
                              std::optional<double> audioSeconds = {}, std::optional<std::int64_t> count = {},
                              std::optional<ErrorSource> errorSource = {},
                              std::optional<std::int64_t> errorCode = {},
                              std::optional<std::int64_t> state = {});

  // The class and numeric code of an error: a cancellation (a stopped task)
  // is (cancelled, 0);
  // an operating-system error is (files, errno); a transfer error of the
  // URL category is (network, code), or (cancelled, -999) for a cancelled
  // transfer; anything else is (other, 0).
  static ErrorDetails errorDetails(const std::exception& error);
  static ErrorDetails errorDetails(const std::exception_ptr& error);

  // Throws std::domain_error for a non-finite number, which the log drops.
  TolvaCore::Json toJson() const;
  static DiagnosticEvent fromJson(const TolvaCore::Json& json);

  bool operator==(const DiagnosticEvent&) const = default;
};

std::string_view kindName(DiagnosticEvent::Kind kind);

// Whole seconds since the Unix epoch, truncated toward zero; 0 for a time
// too far out to be real, since the conversion would be undefined.
std::int64_t wholeUnixSeconds(TolvaCore::Date date);

}  // namespace tolva::AppServices
