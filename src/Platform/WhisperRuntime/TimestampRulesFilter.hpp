#pragma once
// Keeps timestamp tokens well formed: a window opens with a timestamp (no
// later than `maxInitialTimestampIndex` steps), timestamps come in pairs
// except right before the end, never go back, and a timestamp is forced when
// the timestamps together are likelier than any text token.
#include "Platform/WhisperRuntime/LogitsFiltering.hpp"
#include "Platform/WhisperRuntime/SpecialTokens.hpp"

#include <optional>

namespace tolva::WhisperRuntime {

class TimestampRulesFilter final : public LogitsFiltering {
 public:
  // `sampleBegin` is the prompt length. On a multilingual model the rules
  // start after the task token, and apply only when one of the first three
  // tokens is "<|transcribe|>" or "<|translate|>".
  TimestampRulesFilter(SpecialTokens specialTokens, std::int64_t sampleBegin,
                       std::optional<std::int64_t> maxInitialTimestampIndex, bool isModelMultilingual)
      : special_(specialTokens),
        sampleBegin_(sampleBegin),
        maxInitialTimestampIndex_(maxInitialTimestampIndex),
        isModelMultilingual_(isModelMultilingual) {}

  void filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) override;

 private:
  std::optional<std::int64_t> sampleBegin(const std::vector<std::int64_t>& tokens) const;

  SpecialTokens special_;
  std::int64_t sampleBegin_;
  std::optional<std::int64_t> maxInitialTimestampIndex_;
  bool isModelMultilingual_;
};

}  // namespace tolva::WhisperRuntime
