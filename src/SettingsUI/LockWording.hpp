#pragma once
// What the lock screen says and offers in each lock state.
#include "SettingsUI/ServiceValues.hpp"

#include <optional>
#include <string>

namespace tolva::SettingsUI {

enum class LockState { locked, unlocking, failed, biometryUnavailable, passcodeMissing, keyMissing };

struct UnlockButton {
  std::string title;
  std::string symbol;
  bool enabled = true;
  bool operator==(const UnlockButton&) const = default;
};

// The caution note's text, or none when the state needs no note.
std::optional<std::string> lockMessage(LockState state, BiometryKind biometry);
UnlockButton unlockButton(LockState state, BiometryKind biometry);
// Only a library whose key is gone offers to start over.
inline bool offersStartOver(LockState state) { return state == LockState::keyMissing; }

}  // namespace tolva::SettingsUI
