#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::Gallery {

// Every registered screen of every UI module, in registration order.
const std::vector<TolvaUI::GalleryScreen>& allScreens();

// The screen of that name. Throws GalleryError::unknownScreen.
const TolvaUI::GalleryScreen& screenNamed(const QString& name);

}  // namespace tolva::Gallery
