#pragma once
// The runtime's segment seeker: cuts a window's tokens into segments at
// pairs of adjacent timestamps, moves the seek point to the last closing
// timestamp (or past the window when it ends on a lone timestamp or has no
// pair), and times words through WordAlignment.
#include "Platform/WhisperRuntime/SegmentSeeking.hpp"

namespace tolva::WhisperRuntime {

class SegmentSeeker final : public SegmentSeeking {
 public:
  SeekPoint findSeekPoint(const DecodingResult& result, const DecodingOptions& options, std::int64_t allSegmentsCount,
                          std::int64_t currentSeek, std::int64_t segmentSize, std::int64_t sampleRate,
                          std::int64_t timeTokenBegin, std::int64_t specialTokenBegin,
                          const WhisperTokenizer& tokenizer) const override;

  std::vector<TranscriptionSegment> addWordTimings(std::vector<TranscriptionSegment> segments, const DecodingResult& result,
                                                   const WhisperTokenizer& tokenizer, std::int64_t currentSeek,
                                                   std::int64_t segmentSize, const std::string& language) const override;
};

}  // namespace tolva::WhisperRuntime
