#pragma once
#include "Platform/WhisperRuntime/TokenSampling.hpp"
#include "Recognition/BeamResult.hpp"

namespace tolva::Recognition {

// Feeds a beam search's choice into the runtime's own decoding loop, so that
// the runtime still makes the text, log probabilities, timings and word
// alignments. The loop calls it once per decoder step from the first prompt
// position on; call promptCount − 1 gives the first generated token. After
// the chosen tokens it answers the end token. Serves one window decoding.
class ReplayTokenSampler final : public WhisperRuntime::TokenSampling {
 public:
  ReplayTokenSampler(std::int64_t promptCount, BeamResult result, std::int64_t endToken)
      : promptCount_(promptCount), result_(std::move(result)), endToken_(endToken) {}

  std::int64_t calls() const { return calls_; }

  // Ignores the logits.
  WhisperRuntime::SamplingResult nextToken(const std::vector<std::int64_t>& tokens, std::span<const float> logits,
                                           const std::vector<float>& logProbabilities) override;
  // Closes the sequence with the end token when it lacks one.
  WhisperRuntime::SamplingResult finish(const std::vector<std::int64_t>& tokens,
                                        const std::vector<float>& logProbabilities) override;

 private:
  std::int64_t promptCount_;
  BeamResult result_;
  std::int64_t endToken_;
  std::int64_t calls_ = 0;
};

}  // namespace tolva::Recognition
