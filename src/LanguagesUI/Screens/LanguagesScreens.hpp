#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::LanguagesUI {

// The language screens with sample data: the languages screen in several
// states, the device-not-supported screen for each blocker and the
// transcribing-devices screen with this computer's own figures.
std::vector<TolvaUI::GalleryScreen> languagesScreens();

}  // namespace tolva::LanguagesUI
