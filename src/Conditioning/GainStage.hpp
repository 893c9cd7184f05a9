#pragma once
#include <cstdint>
#include <optional>

#include "Conditioning/ConditioningStage.hpp"
#include "Conditioning/SpeakerGainCurve.hpp"

namespace tolva::Conditioning {

// Applies the overall gain times the speaker gain curve. Holds no samples:
// each block comes back at once, sample i of the run meeting curve index i.
class GainStage : public ConditioningStage {
 public:
  GainStage(float gain, std::optional<SpeakerGainCurve> curve)
      : gain_(gain), curve_(std::move(curve)) {}

  std::vector<float> process(std::span<const float> block) override;
  std::vector<float> flush() override { return {}; }

  float gain() const { return gain_; }
  const std::optional<SpeakerGainCurve>& curve() const { return curve_; }

 private:
  float gain_;
  std::optional<SpeakerGainCurve> curve_;
  std::int64_t position_ = 0;
};

}  // namespace tolva::Conditioning
