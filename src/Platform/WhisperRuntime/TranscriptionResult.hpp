#pragma once
// What transcribing one sample array gives: the text of all its segments,
// the segments, the language decoded in, and the time spent per stage.
#include "Platform/WhisperRuntime/TranscriptionSegment.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

struct TranscriptionTimings {
  double melSeconds = 0;
  std::int64_t melRuns = 0;
  double encoderSeconds = 0;
  std::int64_t encoderRuns = 0;
  double decodingLoopSeconds = 0;
  std::int64_t decodingLoopIterations = 0;  // decoder steps, prompt steps included
  std::int64_t decodingFallbacks = 0;       // windows decoded again at a higher temperature
  double fullPipelineSeconds = 0;
  bool operator==(const TranscriptionTimings&) const = default;
};

struct TranscriptionResult {
  std::string text;
  std::vector<TranscriptionSegment> segments;
  std::string language;
  TranscriptionTimings timings;
  bool operator==(const TranscriptionResult&) const = default;
};

}  // namespace tolva::WhisperRuntime
