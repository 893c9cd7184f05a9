#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::SyncUI {

// The sync screens over the sample sync service: the home cards, the sync
// settings page and the turn-on flow, some also as a phone would word them.
std::vector<TolvaUI::GalleryScreen> syncScreens();

}  // namespace tolva::SyncUI
