#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::SettingsUI {

// The settings screens with sample data: privacy, lock, app use, diagnostics.
std::vector<TolvaUI::GalleryScreen> settingsScreens();

}  // namespace tolva::SettingsUI
