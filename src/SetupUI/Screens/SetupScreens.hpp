#pragma once
#include "SetupUI/Screens/SetupSample.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::SetupUI {

// The setup screen over a sample made from `options`; the screen's "sample"
// property is the `SetupSample`.
TolvaUI::GalleryScreen setupScreen(const char* name, SetupSample::Options options);

// Every step of first-run setup over sample services.
std::vector<TolvaUI::GalleryScreen> setupScreens();

}  // namespace tolva::SetupUI
