#pragma once
// The recording pane's rules: which pressed key makes a system-wide
// shortcut, how a shortcut reads, and the pane's names for the actions and
// the microphone choice.
#include "DesktopRecording/KeyCombo.hpp"
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "SystemAudio/AudioDeviceInfo.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::SettingsWindow {

// A key as the window reports it: Qt's key number and the modifiers held.
struct PressedKey {
  int key = 0;
  bool control = false;
  bool alt = false;
  bool shift = false;
  bool super = false;
};

// The combo a key pressed while a shortcut is recorded makes. None for a
// key outside the shortcut table, a modifier on its own, or a key held
// without Ctrl, Alt or Super, which would take that key from every other
// application; the function keys need no modifier.
std::optional<DesktopRecording::KeyCombo> shortcutCombo(const PressedKey& pressed);

// "Ctrl+Shift+R": the modifiers in a fixed order, then the key's name.
std::string shortcutText(const DesktopRecording::KeyCombo& combo);

std::string shortcutActionTitle(DesktopRecording::ShortcutAction action);

// The microphone choices: the system's default first, then each device.
struct MicrophoneChoice {
  std::optional<std::string> uid;  // none: the system's default
  std::string label;
  bool operator==(const MicrophoneChoice&) const = default;
};
// A chosen microphone that is not connected stays listed, by its id, so the
// choice is neither lost nor shown as another device.
std::vector<MicrophoneChoice> microphoneChoices(const std::vector<SystemAudio::AudioDeviceInfo>& microphones,
                                                const std::optional<std::string>& chosen);

}  // namespace tolva::SettingsWindow
