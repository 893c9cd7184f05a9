#include "TouchReview/PlaybackTracking.hpp"

#include "ReviewUI/TranscriptRows.hpp"

namespace tolva::TouchReview {

PlayingPlace PlayingPlace::at(double seconds, const std::vector<double>& starts,
                              const std::vector<ReviewUI::ReviewSegment>& segments) {
  const auto index = ReviewUI::lastIndex(seconds, starts);
  if (!index || *index >= segments.size()) return {};
  const auto& segment = segments[*index];
  return {segment.id, segment.wordIndex(seconds)};
}

}  // namespace tolva::TouchReview
