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

  // Transposed direct form II: two state values per section.
  struct State {
    double s1 = 0, s2 = 0;
  };

 private:
  std::vector<Biquad> sections_;
  std::vector<State> state_;
};

}  // namespace tolva::Conditioning
