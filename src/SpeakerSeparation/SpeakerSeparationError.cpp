#include "SpeakerSeparation/SpeakerSeparationError.hpp"

#include <utility>

namespace tolva::SpeakerSeparation {

SpeakerSeparationError::SpeakerSeparationError(Case errorCase, const std::string& description)
    : std::runtime_error(description), errorCase(errorCase) {}

SpeakerSeparationError SpeakerSeparationError::unsupportedSampleRate(double sampleRate) {
  SpeakerSeparationError error(Case::unsupportedSampleRate,
                               "speaker separation needs 16000 samples per second, not " + std::to_string(sampleRate));
  error.sampleRate = sampleRate;
  return error;
}

SpeakerSeparationError SpeakerSeparationError::modelsMissing(std::vector<std::filesystem::path> files) {
  SpeakerSeparationError error(Case::modelsMissing, "speaker separation model files missing");
  error.files = std::move(files);
  return error;
}

SpeakerSeparationError SpeakerSeparationError::unreadableSpeakerParameters(std::filesystem::path file) {
  SpeakerSeparationError error(Case::unreadableSpeakerParameters, "unreadable speaker parameters: " + file.string());
  error.files = {std::move(file)};
  return error;
}

SpeakerSeparationError SpeakerSeparationError::invalidHint(TolvaCore::SpeakerCountHint hint) {
  SpeakerSeparationError error(Case::invalidHint, "unusable speaker count hint " + hint.toJson().dump());
  error.hint = std::move(hint);
  return error;
}

SpeakerSeparationError SpeakerSeparationError::noSpeechInClip() {
  return SpeakerSeparationError(Case::noSpeechInClip, "no speech in the clip");
}

bool SpeakerSeparationError::operator==(const SpeakerSeparationError& other) const {
  return errorCase == other.errorCase && sampleRate == other.sampleRate && files == other.files &&
         hint == other.hint;
}

}  // namespace tolva::SpeakerSeparation
