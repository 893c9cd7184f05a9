#pragma once
#include "SettingsUI/PrivacySettings.hpp"

namespace tolva::AppModel {

// The seconds an away-lock delay allows.
constexpr double seconds(SettingsUI::AutoLockDelay delay) { return static_cast<int>(delay) * 60.0; }

// Whether the library locks when the application has been away from the
// front: on or off, and after how long.
struct AwayLock {
  bool isOn = false;
  SettingsUI::AutoLockDelay delay = SettingsUI::AutoLockDelay::immediately;

  bool locks(double afterSeconds) const { return isOn && seconds(delay) <= afterSeconds; }
  bool locksImmediately() const { return isOn && delay == SettingsUI::AutoLockDelay::immediately; }
  bool locksAtOnce(bool isBusy) const { return locksImmediately() && !isBusy; }
  bool operator==(const AwayLock&) const = default;
};

}  // namespace tolva::AppModel
