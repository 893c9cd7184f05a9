#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::TouchLibrary {

// The touch library screens with sample data: the home, a patient's folder,
// a plain folder and the import of one file.
std::vector<TolvaUI::GalleryScreen> touchLibraryScreens();

}  // namespace tolva::TouchLibrary
