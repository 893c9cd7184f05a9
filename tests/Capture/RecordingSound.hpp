#pragma once
// Sound for recording tests that is a function of the tick it lies at, on
// the 24-bit grid, so what a recovered segment holds can be checked exactly.
#include "TolvaCore/Timeline.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tolva::CaptureTests {

inline float soundAt(TolvaCore::Ticks tick) {
  const double t = double(tick) / 48000.0;
  const double value = 0.4 * std::sin(2 * M_PI * 220.0 * t) + 0.2 * std::sin(2 * M_PI * 1733.0 * t);
  return float(std::round(value * 8388608.0) / 8388608.0);
}

inline std::vector<float> soundFrom(TolvaCore::Ticks start, std::int64_t frames) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (std::int64_t i = 0; i < frames; ++i) samples[std::size_t(i)] = soundAt(start + i);
  return samples;
}

}  // namespace tolva::CaptureTests
