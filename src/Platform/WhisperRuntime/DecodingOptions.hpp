#pragma once
// How the runtime decodes a sample array: task and language, the temperature
// schedule of the fallback, limits, prompt tokens, filters and the thresholds
// that decide whether a window is decoded again at a higher temperature.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

struct DecodingOptions {
  enum class Task { transcribe, translate };

  Task task = Task::transcribe;
  std::optional<std::string> language;  // a Whisper code; absent: detected on multilingual models, else "en"
  float temperature = 0.0f;
  float temperatureIncrementOnFallback = 0.2f;
  std::int64_t temperatureFallbackCount = 5;
  std::int64_t sampleLength = 224;  // most tokens generated per window, the end token included
  std::int64_t topK = 5;            // candidates the sampler draws from above temperature 0
  bool skipSpecialTokens = true;
  bool withoutTimestamps = false;
  bool wordTimestamps = false;
  std::optional<float> maxInitialTimestamp;  // seconds
  float windowClipTime = 1.0f;  // a new window starts only this many seconds or more before the end
  std::vector<std::int64_t> promptTokens;  // text tokens placed after "<|startofprev|>"
  std::vector<std::int64_t> prefixTokens;  // text tokens the window's transcript must begin with
  bool suppressBlank = false;
  std::vector<std::int64_t> suppressTokens;
  std::optional<float> compressionRatioThreshold = 2.4f;
  std::optional<float> logProbThreshold = -1.0f;
  std::optional<float> firstTokenLogProbThreshold = -1.5f;
  std::optional<float> noSpeechThreshold = 0.6f;
  std::uint64_t samplingSeed = 0;  // above temperature 0 the draws repeat for the same seed

  bool operator==(const DecodingOptions&) const = default;
};

}  // namespace tolva::WhisperRuntime
