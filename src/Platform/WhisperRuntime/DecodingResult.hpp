#pragma once
// What the decoding of one window gives: the generated tokens (the end token
// included when the window ended), their text, the figures the fallback is
// judged by, the verdict, and the cross-attention rows for word timings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

struct FallbackVerdict {
  bool needsFallback = false;
  std::string reason;  // "compressionRatioThreshold", "logProbThreshold", "firstTokenLogProbThreshold", "silence"
  bool operator==(const FallbackVerdict&) const = default;
};

// One row per decoder step (row i: the step that fed sequence position i),
// each the alignment heads' attention over the encoder frames, heads × frames.
struct AlignmentWeights {
  std::int64_t rows = 0;
  std::int64_t heads = 0;
  std::int64_t columns = 0;  // heads × encoder frames
  std::vector<float> values;
  bool operator==(const AlignmentWeights&) const = default;
};

struct DecodingResult {
  std::string language;
  std::vector<std::int64_t> promptTokens;  // the prompt the window was decoded after
  std::vector<std::int64_t> tokens;        // generated tokens only
  std::vector<float> tokenLogProbabilities;
  std::string text;
  float averageLogProbability = 0;
  float noSpeechProbability = 0;
  float temperature = 0;
  float compressionRatio = 0;
  std::optional<FallbackVerdict> fallback;
  AlignmentWeights alignmentWeights;
  std::int64_t decodingLoopIterations = 0;
  double decodingLoopSeconds = 0;
};

}  // namespace tolva::WhisperRuntime
