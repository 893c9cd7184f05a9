#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::KeysUI {

// The key transfer screens with sample data, for the gallery.
std::vector<TolvaUI::GalleryScreen> keysScreens();

}  // namespace tolva::KeysUI
