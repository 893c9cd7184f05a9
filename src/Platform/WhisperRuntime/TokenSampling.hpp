#pragma once
// Chooses the next token of a window. The decoding loop calls `nextToken`
// once per decoder step from the first prompt position on (answers for prompt
// positions are not used), and `finish` once when the loop stops.
#include <cstdint>
#include <span>
#include <vector>

namespace tolva::WhisperRuntime {

struct SamplingResult {
  std::vector<std::int64_t> tokens;
  std::vector<float> logProbabilities;
  bool completed = false;
  bool operator==(const SamplingResult&) const = default;
};

class TokenSampling {
 public:
  virtual ~TokenSampling() = default;
  // `tokens` and `logProbabilities` so far (one log probability per generated token).
  virtual SamplingResult nextToken(const std::vector<std::int64_t>& tokens, std::span<const float> logits,
                                   const std::vector<float>& logProbabilities) = 0;
  virtual SamplingResult finish(const std::vector<std::int64_t>& tokens, const std::vector<float>& logProbabilities) = 0;
};

}  // namespace tolva::WhisperRuntime
