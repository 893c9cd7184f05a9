#pragma once
#include "Modes/AppUse.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace tolva::AppModel {

// The overrides of one run that the launch consults. In the application
// every override is off (`current`), so each place takes its ordinary path.
struct LaunchHooks {
  std::optional<std::filesystem::path> modelsDirectory;
  bool skipsSetup = false;
  std::optional<Modes::AppUse> appUse;
  bool noAutoUnlock = false;
  std::optional<std::string> packServer;
  std::optional<std::string> profile;
  bool leavesDivisionsCutOff = false;

  static LaunchHooks current() { return {}; }

  // The preferences key for this run: `key`, or `key` "-" profile.
  std::string scopedKey(const std::string& key) const { return profile ? key + "-" + *profile : key; }

  bool operator==(const LaunchHooks&) const = default;
};

}  // namespace tolva::AppModel
