#pragma once
#include <cstdint>
#include <span>

namespace tolva::AudioTriage {

// Counts samples in runs of at least three consecutive samples at or above
// 0.999 in magnitude: a single full-scale sample is a peak, a run is a
// clipped waveform. Runs continue across blocks.
class ClippedRuns {
 public:
  void add(std::span<const float> samples);
  // The clipped samples, a run still open at the end included.
  std::int64_t clippedSamples() const;

 private:
  std::int64_t counted_ = 0;
  std::int64_t run_ = 0;
};

}  // namespace tolva::AudioTriage
