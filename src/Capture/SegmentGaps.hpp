#pragma once
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <vector>

namespace tolva::Capture {

// The stretches from tick 0 on that no segment covers, for segments in
// ascending start order. Touching or overlapping segments leave no gap.
std::vector<TolvaCore::SampleRange> gaps(const std::vector<TolvaCore::RecordingSegment>& segments);

}  // namespace tolva::Capture
