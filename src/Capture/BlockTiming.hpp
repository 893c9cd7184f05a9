#pragma once
#include "TolvaCore/Timeline.hpp"

#include <cstdint>
#include <optional>

namespace tolva::Capture::BlockTiming {

// The ticks between the end of the last recorded sound and the start of a
// captured block (its arrival less its duration at `sampleRate`), rounded
// half away from zero and raised to 0 when negative. None when the block
// must be dropped: a rate that is zero, negative or not finite would place
// it nowhere. A gap too large for a tick count records no gap (0).
std::optional<TolvaCore::Ticks> gapBeforeBlock(double lastAudioEndSeconds, double arrivalSeconds,
                                               std::int64_t sampleCount, double sampleRate);

}  // namespace tolva::Capture::BlockTiming
