#pragma once
// Keeps a window's transcript from opening with a blank or ending at once:
// at the first sampled position the space token(s) and the end token are suppressed.
#include "Platform/WhisperRuntime/LogitsFiltering.hpp"
#include "Platform/WhisperRuntime/SpecialTokens.hpp"

namespace tolva::WhisperRuntime {

class SuppressBlankFilter final : public LogitsFiltering {
 public:
  // `blankTokens` is the tokenizer's encoding of " "; `sampleBegin` the prompt length.
  SuppressBlankFilter(SpecialTokens specialTokens, std::vector<std::int64_t> blankTokens, std::int64_t sampleBegin)
      : special_(specialTokens), blankTokens_(std::move(blankTokens)), sampleBegin_(sampleBegin) {}
  void filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) override;

 private:
  SpecialTokens special_;
  std::vector<std::int64_t> blankTokens_;
  std::int64_t sampleBegin_;
};

}  // namespace tolva::WhisperRuntime
