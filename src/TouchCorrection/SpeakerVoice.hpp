#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

#include <map>
#include <optional>
#include <vector>

namespace tolva::TouchCorrection {

// One voice as the speakers screen shows it: who, how much of the talk,
// and the voice it may be the same person as.
struct SpeakerVoice {
  ReviewUI::ReviewSpeaker speaker;
  double speakingShare = 0;    // of all the speaking time given to speakers, 0 to 1
  double speakingSeconds = 0;
  std::optional<TolvaCore::SpeakerID> probablySameAs;

  static constexpr double littleSpeechSeconds = 60;
  bool hasLittleSpeech() const { return speakingSeconds < littleSpeechSeconds; }
  bool operator==(const SpeakerVoice&) const = default;

  // Seconds per speaker over the segments with a speaker; a segment ending
  // before it starts adds nothing. Speakers without segments have no entry.
  static std::map<TolvaCore::SpeakerID, double> secondsBySpeaker(const ReviewUI::ReviewTranscript& transcript);
  // Each speaker's seconds over all speakers' seconds; empty when none spoke.
  static std::map<TolvaCore::SpeakerID, double> sharesBySpeaker(const ReviewUI::ReviewTranscript& transcript);
  // One voice per speaker of the transcript, in its order.
  static std::vector<SpeakerVoice> voices(const ReviewUI::ReviewTranscript& transcript,
                                          const std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerID>& probablySameAs);
};

}  // namespace tolva::TouchCorrection
