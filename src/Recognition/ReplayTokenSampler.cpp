#include "Recognition/ReplayTokenSampler.hpp"

namespace tolva::Recognition {

WhisperRuntime::SamplingResult ReplayTokenSampler::nextToken(const std::vector<std::int64_t>& tokens, std::span<const float>,
                                                             const std::vector<float>& logProbabilities) {
  const std::int64_t k = calls_++ - (promptCount_ - 1);
  std::int64_t token = endToken_;
  float logProbability = 0;
  if (k < 0) {
    token = result_.lastPromptToken;
  } else if (k < static_cast<std::int64_t>(result_.tokens.size())) {
    token = result_.tokens[static_cast<std::size_t>(k)];
    if (k < static_cast<std::int64_t>(result_.logProbabilities.size())) {
      logProbability = result_.logProbabilities[static_cast<std::size_t>(k)];
    }
  }
  WhisperRuntime::SamplingResult answer{tokens, logProbabilities, token == endToken_};
  answer.tokens.push_back(token);
  answer.logProbabilities.push_back(logProbability);
  return answer;
}

WhisperRuntime::SamplingResult ReplayTokenSampler::finish(const std::vector<std::int64_t>& tokens,
                                                          const std::vector<float>& logProbabilities) {
  WhisperRuntime::SamplingResult answer{tokens, logProbabilities, true};
  if (!tokens.empty() && tokens.back() == endToken_) return answer;
  const bool chosenEnded = !result_.tokens.empty() && result_.tokens.back() == endToken_;
  answer.tokens.push_back(endToken_);
  answer.logProbabilities.push_back(chosenEnded && !result_.logProbabilities.empty() ? result_.logProbabilities.back() : 0.0f);
  return answer;
}

}  // namespace tolva::Recognition
