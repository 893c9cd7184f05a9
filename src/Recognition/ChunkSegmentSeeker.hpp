#pragma once
#include "Platform/WhisperRuntime/SegmentSeeking.hpp"

#include <memory>

namespace tolva::Recognition {

// The segment seeker the recogniser installs: the runtime's own (`library`)
// cuts segments and times words; this one only corrects the seek point for
// two endings of a window's tokens:
// - text that no timestamp closes after an earlier pair of timestamps: the
//   unfinished last segment is dropped and the next window starts where it
//   began, so it is decoded again whole;
// - a lone timestamp followed by one more token: the next window starts no
//   earlier than the end of this one.
class ChunkSegmentSeeker final : public WhisperRuntime::SegmentSeeking {
 public:
  explicit ChunkSegmentSeeker(std::shared_ptr<const WhisperRuntime::SegmentSeeking> library)
      : library_(std::move(library)) {}

  WhisperRuntime::SeekPoint findSeekPoint(const WhisperRuntime::DecodingResult& result,
                                          const WhisperRuntime::DecodingOptions& options, std::int64_t allSegmentsCount,
                                          std::int64_t currentSeek, std::int64_t segmentSize, std::int64_t sampleRate,
                                          std::int64_t timeTokenBegin, std::int64_t specialTokenBegin,
                                          const WhisperRuntime::WhisperTokenizer& tokenizer) const override;

  // Passed to `library` unchanged.
  std::vector<WhisperRuntime::TranscriptionSegment> addWordTimings(
      std::vector<WhisperRuntime::TranscriptionSegment> segments, const WhisperRuntime::DecodingResult& result,
      const WhisperRuntime::WhisperTokenizer& tokenizer, std::int64_t currentSeek, std::int64_t segmentSize,
      const std::string& language) const override;

  // The step (above `timeTokenBegin`) of the second token of the last pair of
  // adjacent timestamps, when none of the last three tokens is a timestamp;
  // none when there is no such pair or its step is 0.
  static std::optional<std::int64_t> lastTimestampStart(const std::vector<std::int64_t>& tokens, std::int64_t timeTokenBegin);
  // Whether, of the last three tokens, only the middle one is a timestamp.
  static bool endsWithSingleTimestamp(const std::vector<std::int64_t>& tokens, std::int64_t timeTokenBegin);

 private:
  std::shared_ptr<const WhisperRuntime::SegmentSeeking> library_;
};

}  // namespace tolva::Recognition
