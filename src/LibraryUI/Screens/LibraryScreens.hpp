#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::LibraryUI {

// The library screens with sample data: the batch import sheet without a
// folder chosen, and with a patient folder chosen.
std::vector<TolvaUI::GalleryScreen> libraryScreens();

}  // namespace tolva::LibraryUI
