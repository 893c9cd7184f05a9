#pragma once
// After each decoded window: where the next window starts and the window's
// timed segments, then the words of those segments. An application may
// install its own implementation that wraps the runtime's.
#include "Platform/WhisperRuntime/DecodingOptions.hpp"
#include "Platform/WhisperRuntime/DecodingResult.hpp"
#include "Platform/WhisperRuntime/TranscriptionSegment.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"

#include <optional>
#include <vector>

namespace tolva::WhisperRuntime {

struct SeekPoint {
  std::int64_t seek = 0;  // in samples
  std::optional<std::vector<TranscriptionSegment>> segments;
  bool operator==(const SeekPoint&) const = default;
};

class SegmentSeeking {
 public:
  virtual ~SegmentSeeking() = default;

  // `currentSeek` and `segmentSize` in samples at `sampleRate`; `timeTokenBegin`
  // is the first timestamp token, `specialTokenBegin` the first control token.
  virtual SeekPoint findSeekPoint(const DecodingResult& result, const DecodingOptions& options,
                                  std::int64_t allSegmentsCount, std::int64_t currentSeek, std::int64_t segmentSize,
                                  std::int64_t sampleRate, std::int64_t timeTokenBegin, std::int64_t specialTokenBegin,
                                  const WhisperTokenizer& tokenizer) const = 0;

  // The segments of one window with their words, timed from the window's
  // alignment weights; `language` chooses how text splits into words.
  virtual std::vector<TranscriptionSegment> addWordTimings(std::vector<TranscriptionSegment> segments,
                                                           const DecodingResult& result, const WhisperTokenizer& tokenizer,
                                                           std::int64_t currentSeek, std::int64_t segmentSize,
                                                           const std::string& language) const = 0;
};

}  // namespace tolva::WhisperRuntime
