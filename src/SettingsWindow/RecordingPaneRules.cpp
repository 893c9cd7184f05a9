#include "SettingsWindow/RecordingPaneRules.hpp"

#include "SettingsUI/SettingsStrings.hpp"

#include <Qt>

#include <algorithm>
#include <cstdint>

namespace tolva::SettingsWindow {

using DesktopRecording::KeyCombo;
using DesktopRecording::ShortcutAction;

namespace {

// The X keysym of a Qt key, for the keys the shortcut table can hold.
std::optional<std::uint32_t> keysymOf(int key) {
  if (key >= 'A' && key <= 'Z') return std::uint32_t(key - 'A' + 'a');
  if (key >= 0x20 && key <= 0x7e) return std::uint32_t(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F20) return std::uint32_t(0xffbe + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0xff0d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    default: return std::nullopt;
  }
}

bool isFunctionKey(std::uint32_t keysym) { return keysym >= 0xffbe && keysym <= 0xffd1; }

}  // namespace

std::optional<KeyCombo> shortcutCombo(const PressedKey& pressed) {
  const auto keysym = keysymOf(pressed.key);
  if (!keysym) return std::nullopt;
  if (!(pressed.control || pressed.alt || pressed.super) && !isFunctionKey(*keysym)) return std::nullopt;
  const auto& table = KeyCombo::keyTable();
  const auto found = std::ranges::find(table, *keysym, &KeyCombo::NamedKey::keysym);
  if (found == table.end()) return std::nullopt;
  std::uint8_t modifiers = 0;
  if (pressed.control) modifiers |= KeyCombo::control;
  if (pressed.alt) modifiers |= KeyCombo::option;
  if (pressed.shift) modifiers |= KeyCombo::shift;
  if (pressed.super) modifiers |= KeyCombo::command;
  return KeyCombo{found->keyCode, modifiers};
}

std::string shortcutText(const KeyCombo& combo) {
  std::string text;
  if (combo.modifiers & KeyCombo::control) text += "Ctrl+";
  if (combo.modifiers & KeyCombo::option) text += "Alt+";
  if (combo.modifiers & KeyCombo::shift) text += "Shift+";
  if (combo.modifiers & KeyCombo::command) text += "Super+";
  const auto name = KeyCombo::keyName(combo.keyCode);
  return text + (name ? std::string(*name) : "?");
}

std::string shortcutActionTitle(ShortcutAction action) {
  switch (action) {
    case ShortcutAction::startOrFinishCall: return SettingsUI::localized("Start or finish recording a call");
    case ShortcutAction::recordMicrophone: return SettingsUI::localized("Record the microphone");
    case ShortcutAction::markMoment: return SettingsUI::localized("Mark a moment");
  }
  return {};
}

std::vector<MicrophoneChoice> microphoneChoices(const std::vector<SystemAudio::AudioDeviceInfo>& microphones,
                                                const std::optional<std::string>& chosen) {
  std::vector<MicrophoneChoice> choices{{std::nullopt, SettingsUI::localized("System default")}};
  for (const auto& microphone : microphones) choices.push_back({microphone.uid, microphone.name});
  if (chosen && std::ranges::none_of(microphones, [&](const auto& microphone) { return microphone.uid == *chosen; }))
    choices.push_back({chosen, *chosen});
  return choices;
}

}  // namespace tolva::SettingsWindow
