#pragma once
#include "SettingsUI/DiagnosticsProviding.hpp"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tolva::SettingsUI {

// An in-memory diagnostics service for the gallery and tests: it prepares a
// small fixed report at once and keeps what it is asked to send instead of
// sending it, or fails in the way it is told to, so that every state of the
// diagnostics screens can be reached. The application never uses it. Safe
// from any thread (its calls run on engine workers).
class SampleDiagnostics final : public DiagnosticsProviding {
 public:
  // The reference of a report prepared without one.
  static constexpr const char* sampleReference = "SD-7KQ4-M2XP";

  struct Behaviour {
    bool preparesReport = true;                     // false: prepareReport answers none
    std::optional<DiagnosticsFailure> sendFailure;  // present: every send fails with it
  };

  SampleDiagnostics() = default;
  explicit SampleDiagnostics(Behaviour behaviour) : behaviour_(behaviour) {}

  // The report of three events (a launch and one finished job) and no
  // system payloads, with `note` and `reference` (or `sampleReference`).
  std::optional<PreparedDiagnostics> prepareReport(const std::string& note,
                                                   const std::optional<std::string>& reference) override;
  // Keeps the report, or throws DiagnosticsSendError with the set failure.
  void sendReport(const PreparedDiagnostics& prepared) override;

  void setSendFailure(std::optional<DiagnosticsFailure> failure);
  // The reports sent so far, oldest first.
  std::vector<PreparedDiagnostics> sent() const;

 private:
  mutable std::mutex mutex_;
  Behaviour behaviour_;
  std::vector<PreparedDiagnostics> sent_;
};

}  // namespace tolva::SettingsUI
