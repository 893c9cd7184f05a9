#include "SettingsWindow/SettingsPanes.hpp"

namespace tolva::SettingsWindow {

std::vector<PaneTab> paneTabs(bool offersSync) {
  std::vector<PaneTab> tabs{{Pane::general, "general", "General", "gearshape"},
                            {Pane::recording, "recording", "Recording", "mic"},
                            {Pane::languages, "languages", "Languages", "globe"}};
  if (offersSync) tabs.push_back({Pane::sync, "sync", "iCloud Sync", "icloud"});
  tabs.push_back({Pane::privacy, "privacy", "Privacy", "hand.raised"});
  tabs.push_back({Pane::diagnostics, "diagnostics", "Diagnostics", "stethoscope"});
  return tabs;
}

bool showsPanes(AppModel::Phase phase, bool isLocked) { return phase == AppModel::Phase::main && !isLocked; }

}  // namespace tolva::SettingsWindow
