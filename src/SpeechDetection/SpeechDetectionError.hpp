#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace tolva::SpeechDetection {

// The speech detector's own failures; each case carries what it found.
struct SpeechDetectionError : std::runtime_error {
  enum class Case {
    unsupportedSampleRate,  // `sampleRate`: the source's rate, not exactly 16,000
    modelMissing,           // `modelFile`: where the model was expected
    shortRead,              // `expected` samples asked for, `got` returned
  };

  Case errorCase;
  double sampleRate = 0;
  std::filesystem::path modelFile;
  std::int64_t expected = 0;
  std::int64_t got = 0;

  static SpeechDetectionError unsupportedSampleRate(double sampleRate);
  static SpeechDetectionError modelMissing(std::filesystem::path modelFile);
  static SpeechDetectionError shortRead(std::int64_t expected, std::int64_t got);

  bool operator==(const SpeechDetectionError& other) const;

 private:
  SpeechDetectionError(Case errorCase, const std::string& description);
};

}  // namespace tolva::SpeechDetection
