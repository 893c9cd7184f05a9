#pragma once
#include "Modes/AppUse.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace tolva::AppCore {
bool isRunningTests();
}

namespace tolva::AppModel {

// The overrides of one run that the launch consults. In the application
// every override is off (`current`), so each place takes its ordinary path.
struct LaunchHooks {
  std::optional<std::filesystem::path> modelsDirectory;
  bool skipsSetup = false;
  std::optional<Modes::AppUse> appUse;
  bool noAutoUnlock = false;
  std::optional<std::string> packServer;
  // Trusted instead of the system's authorities for downloads: a local pack
  // server's own certificate.
  std::optional<std::filesystem::path> packServerCertificate;
  std::optional<std::string> profile;
  bool leavesDivisionsCutOff = false;
  bool isUITesting = false;
  std::optional<std::string> demo;

  // The hooks of this run. The application's answer has every field at its
  // default; only a test program links one that answers otherwise.
  static LaunchHooks current();

  // The preferences key for this run: `key`, or `key` "-" profile.
  std::string scopedKey(const std::string& key) const { return profile ? key + "-" + *profile : key; }

  // An automated run: a screen test, a demonstration, or a test program.
  bool isAutomatedRun() const { return isUITesting || demo || AppCore::isRunningTests(); }

  bool operator==(const LaunchHooks&) const = default;
};

}  // namespace tolva::AppModel
