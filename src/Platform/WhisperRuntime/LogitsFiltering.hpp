#pragma once
// A rule applied to the next token's logits before sampling. `tokens` is the
// whole sequence so far, prompt included; suppressed tokens are set to -inf.
#include <cstdint>
#include <span>
#include <vector>

namespace tolva::WhisperRuntime {

class LogitsFiltering {
 public:
  virtual ~LogitsFiltering() = default;
  virtual void filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) = 0;
};

}  // namespace tolva::WhisperRuntime
