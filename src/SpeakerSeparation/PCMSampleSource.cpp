#include "SpeakerSeparation/PCMSampleSource.hpp"

#include <algorithm>
#include <limits>

namespace tolva::SpeakerSeparation {

void PCMSampleSource::copySamples(float* destination, std::int64_t offset, std::int64_t count) const {
  if (count < 1) return;
  const std::int64_t start = std::max<std::int64_t>(offset, 0);
  // start + count could pass the largest position; nothing exists there anyway.
  const std::int64_t reach =
      count > std::numeric_limits<std::int64_t>::max() - start ? std::numeric_limits<std::int64_t>::max() : start + count;
  const std::int64_t end = std::min(reach, source_.frameCount());
  if (start >= end) return;
  const auto samples = source_.readFrames(start, end);
  const auto copied = std::min<std::size_t>(static_cast<std::size_t>(count), samples.size());
  std::copy_n(samples.begin(), copied, destination);
}

}  // namespace tolva::SpeakerSeparation
