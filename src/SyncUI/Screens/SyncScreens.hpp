#pragma once
#include "SyncUI/Quick/PairingMakers.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::SyncUI {

// The sync screens over the sample sync service: the home cards, the sync
// settings page and the turn-on flow, some also as a phone would word them.
// The settings page and the flow pair through `pairing`.
std::vector<TolvaUI::GalleryScreen> syncScreens(const PairingMakers& pairing = {});

}  // namespace tolva::SyncUI
