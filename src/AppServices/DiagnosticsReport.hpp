#pragma once
#include "AppServices/DiagnosticEvent.hpp"
#include "AppServices/JSONValue.hpp"
#include "TolvaCore/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::AppServices {

// The report a user can send or save: the application, the device, pack
// states and speeds, recent events and redacted system payloads, and the
// user's own note. It holds no recordings, transcripts or names.
struct DiagnosticsReport {
  struct App {
    std::string version;
    std::string build;
    bool operator==(const App&) const = default;
  };

  struct Phone {
    std::string model;
    std::string system;
    std::string language;
    std::int64_t freeStorageMB = 0;
    std::int64_t totalStorageMB = 0;
    std::int64_t memoryMB = 0;
    std::int64_t thermalState = 0;
    bool isInLowPowerMode = false;
    std::optional<std::string> systemBuild;
    std::optional<std::int64_t> appMemoryMB;
    std::optional<std::int64_t> availableMemoryMB;
    bool operator==(const Phone&) const = default;
  };

  struct Pack {
    std::string id;
    std::string state;
    bool operator==(const Pack&) const = default;
  };

  struct Speed {
    std::string id;
    std::optional<double> checkSecondsPerWindow;
    std::optional<double> checkSecondsPerToken;
    std::optional<double> checkSeparationSeconds;
    std::optional<double> estimatedMinutesPerHour;
    std::optional<double> realMinutesPerHour;
    std::int64_t realJobs = 0;
    std::optional<std::int64_t> checkedAt;
    bool checkedOnThisSystem = false;

    // Rounds each number (4, 5, 3, 1 and 1 decimals, halves away from zero)
    // and cuts `checkedAt` to whole seconds since 1970.
    static Speed make(std::string id, std::optional<double> checkSecondsPerWindow,
                      std::optional<double> checkSecondsPerToken, std::optional<double> checkSeparationSeconds,
                      std::optional<double> estimatedMinutesPerHour, std::optional<double> realMinutesPerHour,
                      std::int64_t realJobs, std::optional<TolvaCore::Date> checkedAt, bool checkedOnThisSystem);
    bool operator==(const Speed&) const = default;
  };

  static constexpr int formatVersion = 2;
  static constexpr std::size_t noteLimit = 500;

  int format = formatVersion;
  std::string reference;
  std::int64_t createdAt = 0;
  App app;
  Phone phone;
  std::vector<Pack> packs;
  std::vector<Speed> speeds;
  std::vector<DiagnosticEvent> events;
  std::vector<JSONValue> systemDiagnostics;
  std::string note;

  // "SD-XXXX-XXXX" from the 32 unambiguous symbols, drawn from the secure
  // random source.
  static std::string makeReference();

  // Redacts the payloads and trims the note (white space off both ends, then
  // its first 500 user-perceived characters).
  static DiagnosticsReport make(std::string reference, TolvaCore::Date createdAt, App app, Phone phone,
                                std::vector<Pack> packs, std::vector<Speed> speeds,
                                std::vector<DiagnosticEvent> events, const std::vector<JSONValue>& systemDiagnostics,
                                const std::string& note);

  // Indented JSON with sorted keys and "/" unescaped. Throws std::domain_error
  // when a number is not finite.
  std::string encoded() const;

  bool operator==(const DiagnosticsReport&) const = default;
};

}  // namespace tolva::AppServices
