#pragma once
#include "AudioIO/StreamResampler.hpp"
#include "Conditioning/ConditioningStage.hpp"

namespace tolva::Conditioning {

// Brings the chain from the source rate to the recognition rate of 16 kHz.
class ResampleStage : public ConditioningStage {
 public:
  explicit ResampleStage(double sourceRate);

  std::vector<float> process(std::span<const float> block) override {
    return resampler_.process(block);
  }
  std::vector<float> flush() override { return resampler_.flush(); }

 private:
  AudioIO::StreamResampler resampler_;
};

}  // namespace tolva::Conditioning
