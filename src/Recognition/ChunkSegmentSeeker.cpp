#include "Recognition/ChunkSegmentSeeker.hpp"

#include <algorithm>

namespace tolva::Recognition {

std::optional<std::int64_t> ChunkSegmentSeeker::lastTimestampStart(const std::vector<std::int64_t>& tokens,
                                                                   std::int64_t timeTokenBegin) {
  const std::size_t count = tokens.size();
  if (count < 3) return std::nullopt;
  auto isTimestamp = [&](std::size_t i) { return tokens[i] >= timeTokenBegin; };
  if (isTimestamp(count - 1) || isTimestamp(count - 2) || isTimestamp(count - 3)) return std::nullopt;
  for (std::size_t i = count; i >= 2; --i) {
    if (isTimestamp(i - 1) && isTimestamp(i - 2)) {
      const std::int64_t step = tokens[i - 1] - timeTokenBegin;
      if (step > 0) return step;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool ChunkSegmentSeeker::endsWithSingleTimestamp(const std::vector<std::int64_t>& tokens, std::int64_t timeTokenBegin) {
  const std::size_t count = tokens.size();
  if (count < 3) return false;
  return tokens[count - 3] < timeTokenBegin && tokens[count - 2] >= timeTokenBegin && tokens[count - 1] < timeTokenBegin;
}

WhisperRuntime::SeekPoint ChunkSegmentSeeker::findSeekPoint(const WhisperRuntime::DecodingResult& result,
                                                            const WhisperRuntime::DecodingOptions& options,
                                                            std::int64_t allSegmentsCount, std::int64_t currentSeek,
                                                            std::int64_t segmentSize, std::int64_t sampleRate,
                                                            std::int64_t timeTokenBegin, std::int64_t specialTokenBegin,
                                                            const WhisperRuntime::WhisperTokenizer& tokenizer) const {
  auto answer = library_->findSeekPoint(result, options, allSegmentsCount, currentSeek, segmentSize, sampleRate,
                                        timeTokenBegin, specialTokenBegin, tokenizer);
  if (!answer.segments) return answer;
  if (answer.segments->size() >= 2) {
    if (const auto step = lastTimestampStart(result.tokens, timeTokenBegin)) {
      // In 32-bit floats, 0.02 × step first, so the seek lands on the sample the timestamp names.
      const float offset = 0.02f * static_cast<float>(*step) * static_cast<float>(sampleRate);
      const std::int64_t next = currentSeek + static_cast<std::int64_t>(offset);
      if (currentSeek < next && next < currentSeek + segmentSize) {
        answer.seek = next;
        answer.segments->pop_back();
        return answer;
      }
    }
  }
  if (endsWithSingleTimestamp(result.tokens, timeTokenBegin)) {
    answer.seek = std::max(answer.seek, currentSeek + segmentSize);
  }
  return answer;
}

std::vector<WhisperRuntime::TranscriptionSegment> ChunkSegmentSeeker::addWordTimings(
    std::vector<WhisperRuntime::TranscriptionSegment> segments, const WhisperRuntime::DecodingResult& result,
    const WhisperRuntime::WhisperTokenizer& tokenizer, std::int64_t currentSeek, std::int64_t segmentSize,
    const std::string& language) const {
  return library_->addWordTimings(std::move(segments), result, tokenizer, currentSeek, segmentSize, language);
}

}  // namespace tolva::Recognition
