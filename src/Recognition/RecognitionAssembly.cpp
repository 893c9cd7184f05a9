#include "Recognition/RecognitionAssembly.hpp"

#include "Recognition/RecognitionError.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Recognition {
namespace {

double clampedStart(float start, double duration) {
  const double value = std::isnan(start) || start < 0 ? 0.0 : static_cast<double>(start);
  return std::min(value, duration);
}

double clampedEnd(float end, double start, double duration) {
  const double value = std::isnan(end) || static_cast<double>(end) < start ? start : static_cast<double>(end);
  return std::min(value, duration);
}

}  // namespace

TolvaCore::RawRecognition assembleRecognition(const std::string& text,
                                              const std::vector<WhisperRuntime::TranscriptionSegment>& segments,
                                              bool requireWords, double durationSeconds) {
  if (segments.empty()) return TolvaCore::RawRecognition::empty();
  TolvaCore::RawRecognition recognition;
  for (const auto& segment : segments) {
    if (!segment.words) continue;
    for (const auto& word : *segment.words) {
      const double start = clampedStart(word.start, durationSeconds);
      recognition.words.push_back({word.word, start, clampedEnd(word.end, start, durationSeconds), word.probability});
    }
  }
  recognition.text = std::string(TolvaCore::trimmingWhitespaceAndNewlines(text));
  if (requireWords && recognition.words.empty() && !recognition.text.empty()) {
    throw RecognitionError::wordTimingsUnavailable();
  }

  // Means in 32-bit floats, as the figures are compared with float gates.
  float weightedLogProbability = 0, tokenCount = 0, logProbabilitySum = 0;
  float weightedNoSpeech = 0, totalDuration = 0, noSpeechSum = 0;
  recognition.compressionRatio = segments.front().compressionRatio;
  for (const auto& segment : segments) {
    const auto tokens = static_cast<float>(segment.tokens.size());
    weightedLogProbability += segment.averageLogProbability * tokens;
    tokenCount += tokens;
    logProbabilitySum += segment.averageLogProbability;
    const float duration = std::max(segment.end - segment.start, 0.0f);
    weightedNoSpeech += segment.noSpeechProbability * duration;
    totalDuration += duration;
    noSpeechSum += segment.noSpeechProbability;
    recognition.compressionRatio = std::max(recognition.compressionRatio, segment.compressionRatio);
  }
  const auto count = static_cast<float>(segments.size());
  recognition.averageLogProbability = tokenCount > 0 ? weightedLogProbability / tokenCount : logProbabilitySum / count;
  recognition.noSpeechProbability = totalDuration > 0 ? weightedNoSpeech / totalDuration : noSpeechSum / count;
  return recognition;
}

}  // namespace tolva::Recognition
