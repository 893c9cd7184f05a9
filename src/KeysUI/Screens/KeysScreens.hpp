#pragma once
#include "SyncUI/Quick/PairingMakers.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::KeysUI {

// The key transfer screens with sample data, for the gallery.
std::vector<TolvaUI::GalleryScreen> keysScreens();

// The pairing models for the sync screens of the gallery: codes pasted, and
// answers counted down from the sample moment the sync samples share.
SyncUI::PairingMakers samplePairingMakers();

}  // namespace tolva::KeysUI
