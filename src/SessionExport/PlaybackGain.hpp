#pragma once
#include <cmath>

namespace tolva::SessionExport::PlaybackGain {

// The soft limiter that playback and the sound export share: magnitudes up to
// 0.7 pass unchanged, larger ones bend towards 1.0 and never pass it, so a
// raised quiet recording never clips.
inline float limited(float x) {
  const float m = std::fabs(x);
  if (m <= 0.7f) return x;
  return std::copysign(0.7f + 0.3f * std::tanh((m - 0.7f) / 0.3f), x);
}

}  // namespace tolva::SessionExport::PlaybackGain
