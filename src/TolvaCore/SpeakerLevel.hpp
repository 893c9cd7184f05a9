#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeakerID.hpp"

namespace tolva::TolvaCore {

// The level of one speaker, measured over the speaker's turns.
struct SpeakerLevel {
  SpeakerID speaker;
  double activeLevelDB = 0;    // while speaking
  double signalToNoiseDB = 0;  // above the background noise
  double speakingShare = 0;    // of all speakers' speaking time, 0 to 1

  bool operator==(const SpeakerLevel&) const = default;

  // All four keys required; "speaker" a bare integer.
  Json toJson() const;
  static SpeakerLevel fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
