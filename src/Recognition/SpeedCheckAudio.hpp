#pragma once
#include <vector>

namespace tolva::Recognition::SpeedCheckAudio {

// 30 seconds at 16 kHz of quiet noise (within ±0.006), the same on every
// device and every call: each sample sums four draws of a fixed 64-bit
// linear congruential generator. Made, never stored.
std::vector<float> samples();

}  // namespace tolva::Recognition::SpeedCheckAudio
