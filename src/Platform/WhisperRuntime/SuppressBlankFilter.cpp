#include "Platform/WhisperRuntime/SuppressBlankFilter.hpp"

#include <limits>

namespace tolva::WhisperRuntime {

void SuppressBlankFilter::filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) {
  if (static_cast<std::int64_t>(tokens.size()) != sampleBegin_) return;
  constexpr float suppressed = -std::numeric_limits<float>::infinity();
  for (const auto token : blankTokens_) {
    if (token >= 0 && token < static_cast<std::int64_t>(logits.size())) logits[static_cast<std::size_t>(token)] = suppressed;
  }
  if (special_.endToken < static_cast<std::int64_t>(logits.size())) logits[static_cast<std::size_t>(special_.endToken)] = suppressed;
}

}  // namespace tolva::WhisperRuntime
