#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::MacShell {

// The main window's covers, the lock screen in its states and the notice
// alerts, over sample values.
std::vector<TolvaUI::GalleryScreen> macShellScreens();

}  // namespace tolva::MacShell
