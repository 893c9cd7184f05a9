#pragma once
#include "TolvaCore/SampleRange.hpp"

#include <cstdint>
#include <vector>

namespace tolva::TolvaCore {

// A readable source of mono sound as 32-bit float samples. Whether a source
// may be read from several threads at once is up to each implementation.
class PCMSource {
 public:
  virtual ~PCMSource() = default;

  // Frames per second.
  virtual double sampleRate() const = 0;
  virtual std::int64_t frameCount() const = 0;
  // The samples of frames [lower, upper), lower <= upper. Failures are the
  // source's own exceptions; callers pass them on.
  virtual std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) = 0;

  // Length in seconds: frame count / sample rate, unchecked (a rate of 0
  // gives an infinite or undefined value).
  double duration() const;

  // The samples of a tick range: each bound becomes a frame as
  // (sampleRate / 48,000) × tick, rounded half away from zero, and the read
  // is cut to the frames that exist. A range whose end precedes its start
  // reads nothing; so does a range that starts past the last frame or lies
  // wholly before frame 0. Throws std::logic_error when a frame position
  // does not fit 64 bits; passes on failures of readFrames.
  std::vector<float> readTicks(const SampleRange& range);
};

}  // namespace tolva::TolvaCore
