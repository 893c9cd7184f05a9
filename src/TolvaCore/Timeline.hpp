#pragma once
// One clock for every position and length in recorded sound: ticks of
// 1/48,000 second, whatever the sample rate of the sound they came from.
#include <cstdint>

namespace tolva::TolvaCore {

// A position or length in recorded sound; tick 0 is the start of the recording.
using Ticks = std::int64_t;

namespace Timeline {

inline constexpr std::int64_t ticksPerSecond = 48000;
// The rate of the sound given to the recogniser and the speech engines.
inline constexpr std::int64_t recognitionSampleRate = 16000;
inline constexpr std::int64_t ticksPerRecognitionSample = ticksPerSecond / recognitionSampleRate;

// seconds × 48,000 rounded to the nearest tick, halves away from zero.
// Throws std::logic_error when `seconds` is not finite or the ticks do not
// fit 64 bits.
Ticks ticksFromSeconds(double seconds);

double secondsFromTicks(Ticks ticks);

// Throws std::logic_error when the ticks overflow 64 bits.
Ticks ticksFromRecognitionSample(std::int64_t sample);

// The 16 kHz sample holding `ticks`, the quotient truncated toward zero
// (−1 gives 0, −4 gives −1).
constexpr std::int64_t recognitionSample(Ticks ticks) { return ticks / ticksPerRecognitionSample; }

}  // namespace Timeline
}  // namespace tolva::TolvaCore
