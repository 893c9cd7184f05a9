#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "TolvaCore/SampleRange.hpp"

namespace tolva::SpeakerSeparation {

// The stretches of seconds whose embeddings stand for `ranges` (ticks) in a
// source of `frameCount` samples at `sampleRate`: each at least
// min(duration, 0.1 s) long and inside the source, a stretch that would
// reach past the end moved back to end there. One per range, in order.
std::vector<std::pair<double, double>> voiceprintSpans(const std::vector<TolvaCore::SampleRange>& ranges,
                                                       std::int64_t frameCount, double sampleRate);

}  // namespace tolva::SpeakerSeparation
