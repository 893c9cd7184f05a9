#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::RecordingScreens {

// The recording screens over a sample recording service: the new-recording
// sheet, the permission screen and the recording window.
std::vector<TolvaUI::GalleryScreen> recordingScreens();

}  // namespace tolva::RecordingScreens
