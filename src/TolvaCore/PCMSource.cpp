#include "TolvaCore/PCMSource.hpp"

#include "TolvaCore/Rounding.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

double PCMSource::duration() const { return static_cast<double>(frameCount()) / sampleRate(); }

std::vector<float> PCMSource::readTicks(const SampleRange& range) {
  // ratio × tick in this order: tick × rate / 48,000 can land on the other
  // side of a tie and pick a different frame.
  const double ratio = sampleRate() / static_cast<double>(Timeline::ticksPerSecond);
  const std::int64_t startFrame = roundedToInt64(ratio * static_cast<double>(range.start));
  const std::int64_t endFrame = roundedToInt64(ratio * static_cast<double>(range.end));
  const std::int64_t lower = std::max<std::int64_t>(startFrame, 0);
  const std::int64_t upper = std::min(std::max(startFrame, endFrame), frameCount());
  if (upper < lower) return {};
  return readFrames(lower, upper);
}

}  // namespace tolva::TolvaCore
