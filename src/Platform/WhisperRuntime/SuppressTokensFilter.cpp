#include "Platform/WhisperRuntime/SuppressTokensFilter.hpp"

#include <limits>

namespace tolva::WhisperRuntime {

void SuppressTokensFilter::filterLogits(std::span<float> logits, const std::vector<std::int64_t>&) {
  for (const auto token : suppressTokens_) {
    if (token >= 0 && token < static_cast<std::int64_t>(logits.size())) {
      logits[static_cast<std::size_t>(token)] = -std::numeric_limits<float>::infinity();
    }
  }
}

}  // namespace tolva::WhisperRuntime
