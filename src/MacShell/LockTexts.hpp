#pragma once
// What the lock screen of the main window says and offers in each lock
// state: the note follows the state alone, the unlock label the biometry
// alone, except where the state asks to check again.
#include "SettingsUI/LockWording.hpp"
#include "SettingsUI/ServiceValues.hpp"

#include <optional>
#include <string>

namespace tolva::MacShell {

using SettingsUI::BiometryKind;
using SettingsUI::LockState;

// The caution note under the explanation; none in locked and unlocking.
std::optional<std::string> lockNote(LockState state, const std::string& language = "en");
// The unlock button's label; none while unlocking, when no button shows.
std::optional<std::string> unlockLabel(LockState state, BiometryKind biometry, const std::string& language = "en");
// Whether the state offers to start over: SettingsUI::offersStartOver.

}  // namespace tolva::MacShell
