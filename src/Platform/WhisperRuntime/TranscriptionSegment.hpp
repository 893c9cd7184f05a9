#pragma once
// One timed stretch of a transcript, and its words when word timings were asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

struct WordTiming {
  std::string word;  // as decoded, leading space included
  std::vector<std::int64_t> tokens;
  float start = 0;  // seconds from the first sample of the transcribed array
  float end = 0;
  float probability = 0;
  bool operator==(const WordTiming&) const = default;
};

struct TranscriptionSegment {
  std::int64_t id = 0;
  std::int64_t seek = 0;  // the sample the window started at
  float start = 0;        // seconds from the first sample of the transcribed array
  float end = 0;
  std::string text;
  std::vector<std::int64_t> tokens;  // timestamps included
  std::vector<float> tokenLogProbabilities;
  float temperature = 0;
  float averageLogProbability = 0;
  float compressionRatio = 0;
  float noSpeechProbability = 0;
  std::optional<std::vector<WordTiming>> words;
  bool operator==(const TranscriptionSegment&) const = default;
};

}  // namespace tolva::WhisperRuntime
