#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <vector>

namespace tolva::TouchReview {

// The touch review screen with sample data: a conversation under review, the
// same approved, and a lecture with chapters.
std::vector<TolvaUI::GalleryScreen> touchReviewScreens();

}  // namespace tolva::TouchReview
