#include "DesktopRecording/GlobalShortcuts.hpp"

#include <QPointer>

namespace tolva::DesktopRecording {
namespace {

Platform::HotKeyPressed pressedOnMainThread(QObject* receiver, GlobalShortcuts::OnPress onPress) {
  QPointer<QObject> target(receiver);
  return [target, onPress = std::move(onPress)](const std::string& id) {
    const auto action = TolvaCore::fromRawValue<ShortcutAction>(id);
    if (!action) return;
    QMetaObject::invokeMethod(
        target, [onPress, action = *action] { onPress(action); }, Qt::QueuedConnection);
  };
}

}  // namespace

GlobalShortcuts::GlobalShortcuts(OnPress onPress) : GlobalShortcuts(std::move(onPress), &Platform::makeGlobalHotKeys) {}

GlobalShortcuts::GlobalShortcuts(
    OnPress onPress, const std::function<std::unique_ptr<Platform::GlobalHotKeys>(Platform::HotKeyPressed)>& makeKeys)
    : keys_(makeKeys(pressedOnMainThread(receiver_.get(), std::move(onPress)))) {}

std::optional<Platform::HotKey> GlobalShortcuts::hotKey(const KeyCombo& combo) {
  const auto key = KeyCombo::key(combo.keyCode);
  if (!key) return std::nullopt;
  return Platform::HotKey{key->keysym, (combo.modifiers & KeyCombo::control) != 0,
                          (combo.modifiers & KeyCombo::option) != 0, (combo.modifiers & KeyCombo::shift) != 0,
                          (combo.modifiers & KeyCombo::command) != 0};
}

std::set<ShortcutAction> GlobalShortcuts::registerShortcuts(const ShortcutSet& shortcuts) {
  std::set<ShortcutAction> refused;
  std::map<std::string, Platform::HotKey> keys;
  for (const auto& [action, combo] : shortcuts.combos) {
    if (const auto key = hotKey(combo))
      keys.emplace(TolvaCore::rawValue(action), *key);
    else
      refused.insert(action);
  }
  for (const auto& id : keys_->replace(keys))
    if (const auto action = TolvaCore::fromRawValue<ShortcutAction>(id)) refused.insert(*action);
  return refused;
}

}  // namespace tolva::DesktopRecording
