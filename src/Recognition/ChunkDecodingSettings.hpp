#pragma once
// The fixed settings a chunk is decoded with, and the language it is decoded in.
#include "Platform/WhisperRuntime/DecodingOptions.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::Recognition {

// The lower-case Whisper code of a language identifier: its language part
// (before "-" or "_"), so "he-IL" and "HE" give "he". Throws
// RecognitionError::unsupportedLanguage (with `language` unchanged) when
// that is not a language Whisper knows.
std::string whisperLanguage(const TolvaCore::LanguageCode& language);

// min((sampleCount − 1) / 16000, 1) seconds: a chunk of up to one second is
// decoded in exactly one window, a longer one gets a further window only
// when more than a second remains after the seek point.
float windowClipTime(std::int64_t sampleCount);

struct ChunkDecodingRequest {
  std::string language;  // a Whisper code
  bool temperatureFallback = false;
  bool wordTimestamps = false;
  std::vector<std::int64_t> promptTokens;
  std::int64_t sampleCount = 0;
};

// Transcribe (never translate) in the given language from temperature 0,
// rising by 0.2 for up to 5 retries when fallback is on; at most 224 tokens
// per window; timestamps decoded; no first-token threshold; the other
// thresholds equal the confidence gates (2.4, −1.0, 0.6).
WhisperRuntime::DecodingOptions chunkDecodingOptions(const ChunkDecodingRequest& request);

}  // namespace tolva::Recognition
