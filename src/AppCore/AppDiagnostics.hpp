#pragma once
#include "AppServices/DiagnosticsLog.hpp"
#include "AppServices/DiagnosticsReport.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::AppCore {

// Whether the process runs under the test harness ("TOLVA_UNDER_TEST" set),
// where the shared diagnostics keep nothing on disk.
bool isRunningTests();

// The version texts the application states about itself.
struct ApplicationInfo {
  TolvaCore::Json dictionary = TolvaCore::Json::object();  // "shortVersion", "build"
  static ApplicationInfo current();
};

// The application's one diagnostics holder: the event log for the run, the
// system payload files ("system-<seconds>-<6 hex>.json", the newest 8 kept),
// erasing them, and putting a report together. Without a folder every
// operation does nothing or returns empty. Safe from any thread: events go
// through the log's lock and payload files are replaced atomically.
class AppDiagnostics {
 public:
  static constexpr std::size_t keptPayloadFiles = 8;
  static constexpr std::size_t reportEventLimit = 400;

  AppDiagnostics(std::optional<std::filesystem::path> directory, std::shared_ptr<const Platform::SystemFacts> facts,
                 ApplicationInfo info);

  // Made on first use over "diagnostics" in the application's folder; no
  // folder under the test harness or without a home.
  static AppDiagnostics& shared();

  // Begins a launch in the log and records `appLaunched` with the thermal state.
  void start();

  // Never fails; the error, when given, is kept only as its class and code.
  void record(AppServices::DiagnosticEvent::Kind kind, std::optional<std::int64_t> stage = {},
              std::optional<double> seconds = {}, std::optional<double> audioSeconds = {},
              std::optional<std::int64_t> count = {}, std::exception_ptr error = nullptr,
              std::optional<std::int64_t> state = {});

  // Keeps each payload's JSON text as a new file, then prunes to the newest 8.
  void didReceiveDiagnosticPayloads(const std::vector<std::string>& payloads);

  // The kept payload files in ascending order of name.
  std::vector<std::filesystem::path> systemDiagnosticFiles() const;

  // Deletes the log's events and every payload file.
  void erase();

  AppServices::DiagnosticsReport makeReport(const std::string& note, const std::optional<std::string>& reference,
                                            std::vector<AppServices::DiagnosticsReport::Pack> packs,
                                            std::vector<AppServices::DiagnosticsReport::Speed> speeds) const;

  const Platform::SystemFacts& facts() const { return *facts_; }

 private:
  AppServices::DiagnosticsReport::Phone phone() const;

  std::optional<std::filesystem::path> directory_;
  std::unique_ptr<AppServices::DiagnosticsLog> log_;
  std::shared_ptr<const Platform::SystemFacts> facts_;
  ApplicationInfo info_;
};

}  // namespace tolva::AppCore
