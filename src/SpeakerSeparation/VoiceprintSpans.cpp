#include "SpeakerSeparation/VoiceprintSpans.hpp"

#include <algorithm>

#include "TolvaCore/Timeline.hpp"

namespace tolva::SpeakerSeparation {

std::vector<std::pair<double, double>> voiceprintSpans(const std::vector<TolvaCore::SampleRange>& ranges,
                                                       std::int64_t frameCount, double sampleRate) {
  const double duration = static_cast<double>(frameCount) / sampleRate;
  // The embedding network needs some sound; a tenth of a second is its least.
  const double shortest = std::min(duration, 0.1);
  const double perSecond = static_cast<double>(TolvaCore::Timeline::ticksPerSecond);
  std::vector<std::pair<double, double>> spans;
  spans.reserve(ranges.size());
  for (const auto& range : ranges) {
    const double start = std::min(std::max(static_cast<double>(range.start) / perSecond, 0.0), duration - shortest);
    const double end = std::min(std::max(static_cast<double>(range.end) / perSecond, start + shortest), duration);
    spans.emplace_back(start, end);
  }
  return spans;
}

}  // namespace tolva::SpeakerSeparation
