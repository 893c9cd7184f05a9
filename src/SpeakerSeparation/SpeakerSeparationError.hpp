#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "TolvaCore/SpeakerCountHint.hpp"

namespace tolva::SpeakerSeparation {

// The speaker separator's own failures; each case carries what it found.
// The voice enroller tells noSpeechInClip apart from every other failure.
struct SpeakerSeparationError : std::runtime_error {
  enum class Case {
    unsupportedSampleRate,        // `sampleRate`: the source's rate, not exactly 16,000
    modelsMissing,                // `files`: every absent model file, in the folder's name order
    unreadableSpeakerParameters,  // `files`: the one parameter file
    invalidHint,                  // `hint`: as it was given
    noSpeechInClip,
  };

  Case errorCase;
  double sampleRate = 0;
  std::vector<std::filesystem::path> files;
  TolvaCore::SpeakerCountHint hint;

  static SpeakerSeparationError unsupportedSampleRate(double sampleRate);
  static SpeakerSeparationError modelsMissing(std::vector<std::filesystem::path> files);
  static SpeakerSeparationError unreadableSpeakerParameters(std::filesystem::path file);
  static SpeakerSeparationError invalidHint(TolvaCore::SpeakerCountHint hint);
  static SpeakerSeparationError noSpeechInClip();

  bool operator==(const SpeakerSeparationError& other) const;

 private:
  SpeakerSeparationError(Case errorCase, const std::string& description);
};

}  // namespace tolva::SpeakerSeparation
