#pragma once
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "Platform/GlobalShortcuts/GlobalHotKeys.hpp"

#include <QObject>

#include <functional>
#include <memory>
#include <set>

namespace tolva::DesktopRecording {

// The user's shortcuts as system-wide hot keys. Presses reach `onPress` on
// the main thread.
class GlobalShortcuts {
 public:
  using OnPress = std::function<void(ShortcutAction)>;

  // Over the desktop's own hot keys (portal, key grabs or none).
  explicit GlobalShortcuts(OnPress onPress);
  // Over `keys`, made with the press handler this passes it.
  GlobalShortcuts(OnPress onPress,
                  const std::function<std::unique_ptr<Platform::GlobalHotKeys>(Platform::HotKeyPressed)>& makeKeys);

  // False where the desktop offers no hot keys, which the screens show.
  bool isAvailable() const { return keys_->kind() != Platform::GlobalHotKeys::Kind::unavailable; }
  // Replaces the registered hot keys by one per assigned action; answers the
  // actions the desktop refused, and those whose key it cannot name. Blocks
  // while the desktop answers: call it off the main thread.
  std::set<ShortcutAction> registerShortcuts(const ShortcutSet& shortcuts);

  // The desktop's key for a combo; none for a key code outside the table.
  static std::optional<Platform::HotKey> hotKey(const KeyCombo& combo);

 private:
  // Lives on the main thread, so presses queued to it arrive there; a press
  // after the shortcuts are gone is dropped with it.
  std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
  std::unique_ptr<Platform::GlobalHotKeys> keys_;
};

}  // namespace tolva::DesktopRecording
