#pragma once
// The runtime's sampler: the likeliest token at temperature 0; above it, a
// draw among the `topK` likeliest from the softmax of logits / temperature.
// The recorded log probability is always that of the unscaled logits.
#include "Platform/WhisperRuntime/TokenSampling.hpp"

#include <random>

namespace tolva::WhisperRuntime {

class GreedyTokenSampler final : public TokenSampling {
 public:
  GreedyTokenSampler(float temperature, std::int64_t endToken, std::int64_t topK, std::uint64_t seed);

  float temperature() const { return temperature_; }

  SamplingResult nextToken(const std::vector<std::int64_t>& tokens, std::span<const float> logits,
                           const std::vector<float>& logProbabilities) override;
  // Closes the sequence with the end token (log probability 0) when it lacks one.
  SamplingResult finish(const std::vector<std::int64_t>& tokens, const std::vector<float>& logProbabilities) override;

 private:
  float temperature_;
  std::int64_t endToken_;
  std::int64_t topK_;
  std::mt19937_64 random_;
};

}  // namespace tolva::WhisperRuntime
