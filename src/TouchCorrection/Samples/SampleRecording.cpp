#include "TouchCorrection/Samples/SampleRecording.hpp"

#include "ReviewUI/ReviewTranscriptBuilder.hpp"

namespace tolva::TouchCorrection {

ReviewUI::ReviewTranscript SampleRecording::transcript(const ReviewUI::TranscriptEdits& edits) const {
  return ReviewUI::ReviewTranscriptBuilder::build(machine, speakers, edits, mode, title, date, durationSeconds, 0.5f);
}

std::vector<SpeakerVoice> SampleRecording::voices(const ReviewUI::TranscriptEdits& edits) const {
  std::vector<SpeakerVoice> voices;
  for (const auto& speaker : transcript(edits).speakers) {
    const auto share = speakingShares.find(speaker.id);
    const auto duplicate = probableDuplicates.find(speaker.id);
    const double shareValue = share == speakingShares.end() ? 0 : share->second;
    voices.push_back({speaker, shareValue, durationSeconds * shareValue,
                      duplicate == probableDuplicates.end() ? std::nullopt : std::optional(duplicate->second)});
  }
  return voices;
}

}  // namespace tolva::TouchCorrection
