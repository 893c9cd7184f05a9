#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::SettingsWindow {

// The settings window on each pane and sheet, and the transcript wait note,
// over the sample host (given to the screen as its "sample").
std::vector<TolvaUI::GalleryScreen> settingsWindowScreens();

}  // namespace tolva::SettingsWindow
