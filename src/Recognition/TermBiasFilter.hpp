#pragma once
#include "Platform/WhisperRuntime/LogitsFiltering.hpp"
#include "Recognition/TermBias.hpp"

namespace tolva::Recognition {

// Adds a term bias to the next token's logits at every decoding step. It
// keeps nothing between steps: each step's boosts follow from the tokens.
class TermBiasFilter final : public WhisperRuntime::LogitsFiltering {
 public:
  explicit TermBiasFilter(TermBias bias) : bias_(std::move(bias)) {}

  const TermBias& bias() const { return bias_; }

  // Boosts land only on finite logits: a suppressed token (-inf) stays
  // suppressed. Token ids past the logits are ignored.
  void filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) override;

 private:
  TermBias bias_;
};

}  // namespace tolva::Recognition
