#pragma once
#include <cstdint>
#include <vector>

namespace tolva::Recognition {

// The token sequence a beam search chose for one window.
struct BeamResult {
  std::int64_t lastPromptToken = 0;  // the prompt's last token as the search used it
  std::vector<std::int64_t> tokens;  // generated tokens only, the end token last when the hypothesis ended
  std::vector<float> logProbabilities;  // one per token

  bool operator==(const BeamResult&) const = default;
};

}  // namespace tolva::Recognition
