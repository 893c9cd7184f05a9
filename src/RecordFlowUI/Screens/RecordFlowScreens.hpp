#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::RecordFlowUI {

// The touch recording flow's screens with sample data: the type picker under
// both uses, the conversation and meeting setups, and the recording screen
// for each mode, held and stopped.
std::vector<TolvaUI::GalleryScreen> recordFlowScreens();

}  // namespace tolva::RecordFlowUI
