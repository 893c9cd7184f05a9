#include "Recognition/ChunkDecodingSettings.hpp"

#include "Platform/WhisperRuntime/LanguageTable.hpp"
#include "Recognition/RecognitionError.hpp"

#include <algorithm>

namespace tolva::Recognition {

std::string whisperLanguage(const TolvaCore::LanguageCode& language) {
  const std::string& identifier = language.rawValue;
  std::string code = identifier.substr(0, identifier.find_first_of("-_"));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  const bool known = std::any_of(WhisperRuntime::whisperLanguages.begin(), WhisperRuntime::whisperLanguages.end(),
                                 [&](const WhisperRuntime::Language& entry) { return entry.code == code; });
  if (!known) throw RecognitionError::unsupportedLanguage(language);
  return code;
}

float windowClipTime(std::int64_t sampleCount) {
  return std::min(static_cast<float>(sampleCount - 1) / 16000.0f, 1.0f);
}

WhisperRuntime::DecodingOptions chunkDecodingOptions(const ChunkDecodingRequest& request) {
  WhisperRuntime::DecodingOptions options;
  options.task = WhisperRuntime::DecodingOptions::Task::transcribe;
  options.language = request.language;
  options.temperature = 0.0f;
  options.temperatureIncrementOnFallback = 0.2f;
  options.temperatureFallbackCount = request.temperatureFallback ? 5 : 0;
  options.sampleLength = 224;
  options.topK = 5;
  options.skipSpecialTokens = true;
  options.withoutTimestamps = false;
  options.wordTimestamps = request.wordTimestamps;
  options.maxInitialTimestamp = std::nullopt;
  options.windowClipTime = windowClipTime(request.sampleCount);
  options.promptTokens = request.promptTokens;
  options.prefixTokens = {};
  options.suppressBlank = false;
  options.suppressTokens = {};
  options.compressionRatioThreshold = 2.4f;
  options.logProbThreshold = -1.0f;
  options.firstTokenLogProbThreshold = std::nullopt;
  options.noSpeechThreshold = 0.6f;
  return options;
}

}  // namespace tolva::Recognition
