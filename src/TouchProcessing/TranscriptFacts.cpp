#include "TouchProcessing/TranscriptFacts.hpp"

namespace tolva::TouchProcessing {

TranscriptFacts TranscriptFacts::of(const ReviewUI::ReviewTranscript& transcript) {
  TranscriptFacts facts;
  for (const auto& item : transcript.items)
    if (const auto* pause = std::get_if<ReviewUI::ReviewPause>(&item.value); pause && pause->durationSeconds >= longSilenceSeconds)
      facts.longSilences.push_back(*pause);
  for (const auto& segment : transcript.segments())
    if (segment.flags.contains(TolvaCore::SegmentFlag::overlappedSpeech)) ++facts.overlappedSegments;
  return facts;
}

}  // namespace tolva::TouchProcessing
