#include "SpeechDetection/SpeechDetectionError.hpp"

#include <string>
#include <utility>

namespace tolva::SpeechDetection {

SpeechDetectionError::SpeechDetectionError(Case errorCase, const std::string& description)
    : std::runtime_error(description), errorCase(errorCase) {}

SpeechDetectionError SpeechDetectionError::unsupportedSampleRate(double sampleRate) {
  SpeechDetectionError error(Case::unsupportedSampleRate,
                             "speech detection needs 16000 samples per second, not " + std::to_string(sampleRate));
  error.sampleRate = sampleRate;
  return error;
}

SpeechDetectionError SpeechDetectionError::modelMissing(std::filesystem::path modelFile) {
  SpeechDetectionError error(Case::modelMissing, "speech detector model missing: " + modelFile.string());
  error.modelFile = std::move(modelFile);
  return error;
}

SpeechDetectionError SpeechDetectionError::shortRead(std::int64_t expected, std::int64_t got) {
  SpeechDetectionError error(Case::shortRead, "asked the source for " + std::to_string(expected) +
                                                  " samples and got " + std::to_string(got));
  error.expected = expected;
  error.got = got;
  return error;
}

bool SpeechDetectionError::operator==(const SpeechDetectionError& other) const {
  return errorCase == other.errorCase && sampleRate == other.sampleRate && modelFile == other.modelFile &&
         expected == other.expected && got == other.got;
}

}  // namespace tolva::SpeechDetection
