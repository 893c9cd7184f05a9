#include "TranscriptView/PlaybackFollowing.hpp"

#include <algorithm>

namespace tolva::TranscriptView::PlaybackFollowing {

std::optional<TolvaCore::Uuid> segmentHeard(const std::vector<ReviewUI::ReviewSegment>& segments, double seconds,
                                            bool isPlaying) {
  if (seconds <= 0 && !isPlaying) return std::nullopt;
  const auto after = std::upper_bound(segments.begin(), segments.end(), seconds,
                                      [](double t, const ReviewUI::ReviewSegment& s) { return t < s.startSeconds; });
  if (after == segments.begin()) return std::nullopt;
  return std::prev(after)->id;
}

std::optional<std::size_t> currentWord(const ReviewUI::ReviewSegment& segment, bool isCurrent, double seconds) {
  if (!isCurrent) return std::nullopt;
  return segment.wordIndex(seconds);
}

}  // namespace tolva::TranscriptView::PlaybackFollowing
