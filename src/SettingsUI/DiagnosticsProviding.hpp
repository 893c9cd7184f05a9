#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tolva::SettingsUI {

// A report ready to show, send or save.
struct PreparedDiagnostics {
  std::string reference;
  std::string data;  // the report's JSON bytes
  std::int64_t eventCount = 0;
  std::int64_t systemDiagnosticCount = 0;
  bool operator==(const PreparedDiagnostics&) const = default;
};

// Why sending a report failed; each gets its own message on screen.
enum class DiagnosticsFailure { noConnection, refused, tooMany, failed };

// Thrown by `sendReport`.
struct DiagnosticsSendError : std::exception {
  explicit DiagnosticsSendError(DiagnosticsFailure failure) : failure(failure) {}
  const char* what() const noexcept override { return "the diagnostics report was not sent"; }
  DiagnosticsFailure failure;
};

// What the diagnostics and setup screens need to prepare and send a report.
// Nothing is ever sent without the user's confirmation on screen.
class DiagnosticsProviding {
 public:
  virtual ~DiagnosticsProviding() = default;
  // None when no report could be put together. Never throws.
  virtual std::optional<PreparedDiagnostics> prepareReport(const std::string& note,
                                                           const std::optional<std::string>& reference) = 0;
  // Throws DiagnosticsSendError.
  virtual void sendReport(const PreparedDiagnostics& prepared) = 0;
};

}  // namespace tolva::SettingsUI
