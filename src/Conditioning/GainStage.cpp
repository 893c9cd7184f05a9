#include "Conditioning/GainStage.hpp"

#include <cmath>

namespace tolva::Conditioning {

std::vector<float> GainStage::process(std::span<const float> block) {
  std::vector<float> out(block.size());
  if (!curve_) {
    for (std::size_t i = 0; i < block.size(); ++i) out[i] = block[i] * gain_;
  } else {
    constexpr float decibelsToNatural = 0.115129255f;  // ln(10) / 20
    const auto db = curve_->values(position_, block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
      out[i] = block[i] * gain_ * std::exp(db[i] * decibelsToNatural);
    }
  }
  position_ += std::int64_t(block.size());
  return out;
}

}  // namespace tolva::Conditioning
