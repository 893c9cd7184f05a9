#pragma once
// The main window of a shell, as the screen tests open it, and what its
// menus allow.
#include "MacShell/Quick/ShellModel.hpp"
#include "ScreenTest/Screen.hpp"

namespace tolva::MacShell::Testing {

inline TolvaUI::GalleryScreen mainWindow(ShellModel& shell) {
  return {"macShell.main", "Tolva.MacShell", "MacMainWindow", [&shell](QObject*) {
            return QVariantMap{{"shell", QVariant::fromValue<QObject*>(&shell)}};
          }};
}

// Whether the menus offer `command` now.
inline bool isEnabled(ShellModel& shell, Command command) {
  for (const auto& menu : menuCommands(shell.menuState()))
    for (const auto& item : menu.items)
      if (item && item->command == command) return item->enabled;
  return false;
}

}  // namespace tolva::MacShell::Testing
