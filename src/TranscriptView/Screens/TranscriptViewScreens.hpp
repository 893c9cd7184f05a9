#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::TranscriptView {

// The transcript view, the recording detail in each state, the speaker
// count sheet and the inspector, over sample data.
std::vector<TolvaUI::GalleryScreen> transcriptScreens();

}  // namespace tolva::TranscriptView
