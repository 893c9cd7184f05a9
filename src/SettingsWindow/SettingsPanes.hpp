#pragma once
// Which panes the settings window shows, in tab order, and whether it shows
// them at all: settings are out of reach while the library is closed.
#include "AppModel/Phase.hpp"

#include <string>
#include <vector>

namespace tolva::SettingsWindow {

enum class Pane { general, recording, languages, sync, privacy, diagnostics };

struct PaneTab {
  Pane pane;
  std::string name;    // the pane's raw value, also its tab's objectName
  std::string title;   // the tab's label
  std::string symbol;  // the tab's symbol
  bool operator==(const PaneTab&) const = default;
};

// The tabs in order; the sync tab only when this build offers sync.
std::vector<PaneTab> paneTabs(bool offersSync);

// The tabs only in the main phase with the library unlocked.
bool showsPanes(AppModel::Phase phase, bool isLocked);

}  // namespace tolva::SettingsWindow
