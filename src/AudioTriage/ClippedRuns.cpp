#include "AudioTriage/ClippedRuns.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

void ClippedRuns::add(std::span<const float> samples) {
  if (samples.empty()) return;
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (!(loudest >= TriageThresholds::clipLevel)) {
    // Most blocks clip nowhere; they can only end a run carried in.
    if (run_ >= TriageThresholds::minimumClipRun) counted_ += run_;
    run_ = 0;
    return;
  }
  for (const float sample : samples) {
    if (std::abs(sample) >= TriageThresholds::clipLevel) {
      ++run_;
    } else {
      if (run_ >= TriageThresholds::minimumClipRun) counted_ += run_;
      run_ = 0;
    }
  }
}

std::int64_t ClippedRuns::clippedSamples() const {
  return counted_ + (run_ >= TriageThresholds::minimumClipRun ? run_ : 0);
}

}  // namespace tolva::AudioTriage
