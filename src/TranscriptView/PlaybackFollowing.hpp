#pragma once
#include "ReviewUI/ReviewSegment.hpp"

#include <optional>
#include <vector>

namespace tolva::TranscriptView::PlaybackFollowing {

// The segment heard at `seconds`: the last one starting at or before it, so
// a pause still counts as the segment before it. None at time 0 or before
// while nothing plays, and before the first segment. `segments` ascend by
// start.
std::optional<TolvaCore::Uuid> segmentHeard(const std::vector<ReviewUI::ReviewSegment>& segments, double seconds,
                                            bool isPlaying);

// The word of a row to highlight: only in the current row, the last spoken
// word starting at or before the position.
std::optional<std::size_t> currentWord(const ReviewUI::ReviewSegment& segment, bool isCurrent, double seconds);

}  // namespace tolva::TranscriptView::PlaybackFollowing
