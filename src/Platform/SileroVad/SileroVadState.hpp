#pragma once
#include <array>

#include "Platform/SileroVad/SileroVadDimensions.hpp"

namespace tolva::SileroVad {

// What one stream carries from a step to the next: the decoder cell's hidden
// and cell vectors, and the last samples of the step before, which the next
// step sees ahead of its own. A default state is all zero: a fresh stream.
struct SileroVadState {
  std::array<float, SileroVadDimensions::hiddenSize> hidden{};
  std::array<float, SileroVadDimensions::hiddenSize> cell{};
  std::array<float, SileroVadDimensions::contextSamples> context{};
  bool operator==(const SileroVadState&) const = default;
};

}  // namespace tolva::SileroVad
