#include "Capture/SegmentGaps.hpp"

#include <algorithm>

namespace tolva::Capture {

std::vector<TolvaCore::SampleRange> gaps(const std::vector<TolvaCore::RecordingSegment>& segments) {
  std::vector<TolvaCore::SampleRange> result;
  TolvaCore::Ticks end = 0;
  for (const auto& segment : segments) {
    if (segment.startTick > end) result.emplace_back(end, segment.startTick);
    end = std::max(end, segment.endTick());
  }
  return result;
}

}  // namespace tolva::Capture
