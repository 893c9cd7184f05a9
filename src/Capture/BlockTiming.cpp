#include "Capture/BlockTiming.hpp"

#include <cmath>

namespace tolva::Capture::BlockTiming {

std::optional<TolvaCore::Ticks> gapBeforeBlock(double lastAudioEndSeconds, double arrivalSeconds,
                                               std::int64_t sampleCount, double sampleRate) {
  if (!std::isfinite(sampleRate) || sampleRate <= 0) return std::nullopt;
  const double start = arrivalSeconds - double(sampleCount) / sampleRate;
  const double ticks = std::round((start - lastAudioEndSeconds) * double(TolvaCore::Timeline::ticksPerSecond));
  // The comparisons are written so that NaN fails them: no float-to-integer
  // conversion of a value out of range.
  if (!(ticks > 0)) return 0;
  if (!(ticks < 9.2e18)) return 0;
  return static_cast<TolvaCore::Ticks>(ticks);
}

}  // namespace tolva::Capture::BlockTiming
