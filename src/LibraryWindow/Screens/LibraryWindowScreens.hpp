#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::LibraryWindow {

// The library window over its sample data: "libraryWindow.window" at rest,
// "libraryWindow.newFolder" with the therapy use's new-folder sheet open.
std::vector<TolvaUI::GalleryScreen> libraryWindowScreens();

}  // namespace tolva::LibraryWindow
