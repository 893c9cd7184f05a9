#pragma once
#include "TolvaCore/PCMSource.hpp"

#include <vector>

namespace tolva::TolvaCore {

// A sound source over samples held in memory; it never fails to read and
// may be read from any thread.
class InMemoryPCM final : public PCMSource {
 public:
  InMemoryPCM(double sampleRate, std::vector<float> samples)
      : sampleRate_(sampleRate), samples_(std::move(samples)) {}

  double sampleRate() const override { return sampleRate_; }
  std::int64_t frameCount() const override { return static_cast<std::int64_t>(samples_.size()); }
  // Any range is cut to the samples held; an empty or inverted range gives
  // no samples.
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

  // All samples, without copying them.
  const std::vector<float>& samples() const { return samples_; }

 private:
  double sampleRate_;
  std::vector<float> samples_;
};

}  // namespace tolva::TolvaCore
