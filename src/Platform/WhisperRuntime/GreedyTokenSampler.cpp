#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolva::WhisperRuntime {

GreedyTokenSampler::GreedyTokenSampler(float temperature, std::int64_t endToken, std::int64_t topK, std::uint64_t seed)
    : temperature_(temperature), endToken_(endToken), topK_(std::max<std::int64_t>(topK, 1)), random_(seed) {}

SamplingResult GreedyTokenSampler::nextToken(const std::vector<std::int64_t>& tokens, std::span<const float> logits,
                                             const std::vector<float>& logProbabilities) {
  const float top = *std::max_element(logits.begin(), logits.end());
  std::size_t chosen = static_cast<std::size_t>(std::max_element(logits.begin(), logits.end()) - logits.begin());
  if (temperature_ > 0.0f && std::isfinite(top)) {
    std::vector<std::size_t> order(logits.size());
    std::iota(order.begin(), order.end(), 0);
    const auto k = std::min<std::size_t>(static_cast<std::size_t>(topK_), order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k), order.end(),
                      [&](std::size_t a, std::size_t b) { return logits[a] > logits[b]; });
    std::vector<double> weights(k);
    for (std::size_t i = 0; i < k; ++i) weights[i] = std::exp(static_cast<double>(logits[order[i]] - top) / temperature_);
    std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
    chosen = order[draw(random_)];
  }
  double total = 0;
  if (std::isfinite(top)) {
    for (const float value : logits) total += std::exp(static_cast<double>(value - top));
  }
  const float logProbability =
      std::isfinite(top) ? static_cast<float>(static_cast<double>(logits[chosen] - top) - std::log(total)) : 0.0f;

  SamplingResult result{tokens, logProbabilities, false};
  result.tokens.push_back(static_cast<std::int64_t>(chosen));
  result.logProbabilities.push_back(logProbability);
  result.completed = static_cast<std::int64_t>(chosen) == endToken_;
  return result;
}

SamplingResult GreedyTokenSampler::finish(const std::vector<std::int64_t>& tokens, const std::vector<float>& logProbabilities) {
  SamplingResult result{tokens, logProbabilities, true};
  if (result.tokens.empty() || result.tokens.back() != endToken_) {
    result.tokens.push_back(endToken_);
    result.logProbabilities.push_back(0.0f);
  }
  return result;
}

}  // namespace tolva::WhisperRuntime
