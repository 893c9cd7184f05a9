#include "Recognition/TermBiasFilter.hpp"

#include <cmath>

namespace tolva::Recognition {

void TermBiasFilter::filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) {
  for (const auto& [token, boost] : bias_.boosts(tokens)) {
    if (token < 0 || token >= static_cast<std::int64_t>(logits.size())) continue;
    float& value = logits[static_cast<std::size_t>(token)];
    if (std::isfinite(value)) value += boost;
  }
}

}  // namespace tolva::Recognition
