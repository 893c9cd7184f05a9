#pragma once

namespace tolva::Conditioning {

// One second-order section, denominator normalised so that a0 = 1:
// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2].
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

  bool operator==(const Biquad&) const = default;
};

}  // namespace tolva::Conditioning
