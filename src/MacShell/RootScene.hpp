#pragma once
// What the main window shows, from where the application model stands: the
// content below and the cover above it.
#include "AppModel/Phase.hpp"
#include "SettingsUI/LockWording.hpp"
#include "SettingsUI/PrivacySettings.hpp"

#include <optional>

namespace tolva::MacShell {

enum class RootContent { nothing, brandCover, launchFailed, setup, library };
enum class RootCover { none, lock, privacy };

struct RootScene {
  RootContent content = RootContent::brandCover;
  RootCover cover = RootCover::none;
  bool operator==(const RootScene&) const = default;
};

struct RootInputs {
  AppModel::Phase phase = AppModel::Phase::launching;
  std::optional<SettingsUI::LockState> lock;
  bool hasSetup = false;  // the application model holds a setup model
  bool isAppActive = true;
  bool locksWhenLeft = true;
  SettingsUI::AutoLockDelay autoLock = SettingsUI::AutoLockDelay::immediately;
  bool isUITesting = false;
  bool operator==(const RootInputs&) const = default;
};

// While locked the library is never built: the brand cover lies under the
// lock screen. The privacy cover hides the open library as soon as the
// application leaves the front when it locks at once, before the lock.
RootScene rootScene(const RootInputs& inputs);

}  // namespace tolva::MacShell
