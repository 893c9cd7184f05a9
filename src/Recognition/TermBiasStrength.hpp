#pragma once

namespace tolva::Recognition {

// The logits added for favoured terms: `start` to a term's first token at
// every step, `continuation` to a term's next token once its beginning was
// just produced. 0 or less switches that boost off.
struct TermBiasStrength {
  float start = 1.5f;
  float continuation = 3.0f;

  static constexpr TermBiasStrength standard() { return {1.5f, 3.0f}; }

  bool operator==(const TermBiasStrength&) const = default;
};

}  // namespace tolva::Recognition
