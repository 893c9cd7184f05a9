#pragma once
// Never lets the listed tokens through.
#include "Platform/WhisperRuntime/LogitsFiltering.hpp"

namespace tolva::WhisperRuntime {

class SuppressTokensFilter final : public LogitsFiltering {
 public:
  explicit SuppressTokensFilter(std::vector<std::int64_t> suppressTokens) : suppressTokens_(std::move(suppressTokens)) {}
  void filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) override;

 private:
  std::vector<std::int64_t> suppressTokens_;
};

}  // namespace tolva::WhisperRuntime
