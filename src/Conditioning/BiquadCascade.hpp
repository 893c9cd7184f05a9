#pragma once
#include <span>
#include <vector>

#include "Conditioning/Biquad.hpp"

namespace tolva::Conditioning {

// Runs sections in list order in 64-bit floating point, keeping each
// section's state from one block to the next.
class BiquadCascade {
 public:
  // `sections` must not be empty (a programming error otherwise).
  explicit BiquadCascade(std::vector<Biquad> sections);

  // Filters `block` in place, continuing from the stored state.
  void filter(std::span<double> block);

 private:
  struct State {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  std::vector<Biquad> sections_;
  std::vector<State> state_;
};

}  // namespace tolva::Conditioning
