#include "Platform/WhisperRuntime/SegmentSeeker.hpp"

#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/WordAlignment.hpp"

#include <cmath>

namespace tolva::WhisperRuntime {
namespace {

constexpr float secondsPerTimestamp = 0.02f;

}  // namespace

SeekPoint SegmentSeeker::findSeekPoint(const DecodingResult& result, const DecodingOptions&, std::int64_t allSegmentsCount,
                                       std::int64_t currentSeek, std::int64_t segmentSize, std::int64_t sampleRate,
                                       std::int64_t timeTokenBegin, std::int64_t specialTokenBegin,
                                       const WhisperTokenizer& tokenizer) const {
  // Text and timestamps only; the end token and other control tokens carry no time.
  std::vector<std::int64_t> tokens;
  std::vector<float> logProbabilities;
  for (std::size_t i = 0; i < result.tokens.size(); ++i) {
    const auto token = result.tokens[i];
    if (token >= specialTokenBegin && token < timeTokenBegin) continue;
    tokens.push_back(token);
    logProbabilities.push_back(i < result.tokenLogProbabilities.size() ? result.tokenLogProbabilities[i] : 0.0f);
  }
  const float offset = static_cast<float>(currentSeek) / static_cast<float>(sampleRate);
  std::vector<TranscriptionSegment> segments;
  auto addSegment = [&](std::size_t from, std::size_t to, float start, float end) {
    TranscriptionSegment segment;
    segment.id = allSegmentsCount + static_cast<std::int64_t>(segments.size());
    segment.seek = currentSeek;
    segment.start = start;
    segment.end = end;
    segment.tokens.assign(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.begin() + static_cast<std::ptrdiff_t>(to));
    segment.tokenLogProbabilities.assign(logProbabilities.begin() + static_cast<std::ptrdiff_t>(from),
                                         logProbabilities.begin() + static_cast<std::ptrdiff_t>(to));
    segment.text = tokenizer.decode(segment.tokens);
    segment.temperature = result.temperature;
    segment.averageLogProbability = result.averageLogProbability;
    segment.compressionRatio = result.compressionRatio;
    segment.noSpeechProbability = result.noSpeechProbability;
    segments.push_back(std::move(segment));
  };
  auto isTimestamp = [&](std::size_t i) { return tokens[i] >= timeTokenBegin; };

  const std::size_t count = tokens.size();
  const bool singleTimestampEnding = count >= 2 && !isTimestamp(count - 2) && isTimestamp(count - 1);
  std::vector<std::size_t> slices;
  for (std::size_t i = 1; i < count; ++i) {
    if (isTimestamp(i - 1) && isTimestamp(i)) slices.push_back(i);
  }
  std::int64_t seek = currentSeek;
  if (!slices.empty()) {
    if (singleTimestampEnding) slices.push_back(count);
    std::size_t last = 0;
    for (const auto slice : slices) {
      const auto startStep = static_cast<float>(tokens[last] - timeTokenBegin);
      const auto endStep = static_cast<float>(tokens[slice - 1] - timeTokenBegin);
      addSegment(last, slice, offset + startStep * secondsPerTimestamp, offset + endStep * secondsPerTimestamp);
      last = slice;
    }
    if (singleTimestampEnding) {
      seek += segmentSize;
    } else {
      const auto lastStep = tokens[last - 1] - timeTokenBegin;
      seek += static_cast<std::int64_t>(std::lround(lastStep * secondsPerTimestamp * static_cast<float>(sampleRate)));
    }
  } else {
    float duration = static_cast<float>(segmentSize) / static_cast<float>(sampleRate);
    for (std::size_t i = count; i-- > 0;) {
      if (!isTimestamp(i)) continue;
      if (tokens[i] != timeTokenBegin) duration = static_cast<float>(tokens[i] - timeTokenBegin) * secondsPerTimestamp;
      break;
    }
    addSegment(0, count, offset, offset + duration);
    seek += segmentSize;
  }
  return SeekPoint{seek, std::move(segments)};
}

std::vector<TranscriptionSegment> SegmentSeeker::addWordTimings(std::vector<TranscriptionSegment> segments,
                                                                const DecodingResult& result, const WhisperTokenizer& tokenizer,
                                                                std::int64_t currentSeek, std::int64_t segmentSize,
                                                                const std::string& language) const {
  const std::int64_t specialBegin = tokenizer.specialTokens().specialTokenBegin;
  const AlignmentWeights& weights = result.alignmentWeights;
  const auto promptLength = static_cast<std::int64_t>(result.promptTokens.size());
  AlignmentInput input;
  input.heads = weights.heads;
  input.frames = weights.heads > 0 ? weights.columns / weights.heads : 0;
  input.audioFrames = segmentSize / (2 * hopLength);
  auto addRow = [&](std::int64_t row) {
    row = std::min(row, weights.rows - 1);
    input.weights.insert(input.weights.end(), weights.values.begin() + row * weights.columns,
                         weights.values.begin() + (row + 1) * weights.columns);
  };
  std::int64_t lastRow = -1;
  for (std::size_t i = 0; i < result.tokens.size(); ++i) {
    if (result.tokens[i] >= specialBegin) continue;
    // The step that fed the token before this one predicted it.
    const auto position = promptLength + static_cast<std::int64_t>(i);
    input.textTokens.push_back(result.tokens[i]);
    input.tokenProbabilities.push_back(
        i < result.tokenLogProbabilities.size() ? std::exp(result.tokenLogProbabilities[i]) : 0.0f);
    addRow(position - 1);
    lastRow = position;
  }
  for (auto& segment : segments) segment.words = std::vector<WordTiming>();
  if (input.textTokens.empty() || weights.rows == 0) return segments;
  addRow(lastRow);

  const auto timings = alignWords(tokenizer, input, language);
  const float offset = static_cast<float>(currentSeek) / static_cast<float>(sampleRate);
  std::size_t next = 0;
  for (auto& segment : segments) {
    std::size_t textTokens = 0;
    for (const auto token : segment.tokens) textTokens += token < specialBegin ? 1 : 0;
    std::size_t taken = 0;
    while (next < timings.size() && taken < textTokens) {
      const WordTiming& timing = timings[next++];
      taken += timing.tokens.size();
      if (timing.word.empty()) continue;
      WordTiming word = timing;
      word.start += offset;
      word.end += offset;
      segment.words->push_back(std::move(word));
    }
  }
  return segments;
}

}  // namespace tolva::WhisperRuntime
