#pragma once
// Small machine transcripts and edit logs over them, for the review tests.
#include "Records/Edits/EditOverlay.hpp"
#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "SessionReview/EditMapping.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <string>
#include <vector>

namespace tolva::SessionReview::Testing {

using TolvaCore::SpeakerID;
using TolvaCore::Uuid;

// Words of a segment, one per text, 4800 ticks each from `start`.
inline std::vector<TolvaCore::RecognizedWord> words(const std::vector<std::string>& texts, TolvaCore::Ticks start = 0,
                                                    float probability = 0.9f) {
  std::vector<TolvaCore::RecognizedWord> made;
  for (const auto& text : texts) {
    made.push_back({text, TolvaCore::SampleRange(start, start + 4800), probability});
    start += 4800;
  }
  return made;
}

inline TolvaCore::TranscriptItem segment(const Uuid& id, std::int64_t speaker,
                                         std::vector<TolvaCore::RecognizedWord> spoken) {
  const TolvaCore::SampleRange range(spoken.front().range.start, spoken.back().range.end);
  return {TolvaCore::TranscriptSegment{id, SpeakerID{speaker}, range, std::move(spoken), {}, {}}};
}

inline TolvaCore::TranscriptItem pause(TolvaCore::Ticks start, TolvaCore::Ticks end) {
  return {TolvaCore::SkippedSilence{start, end}};
}

inline TolvaCore::MachineTranscript machineOf(std::vector<TolvaCore::TranscriptItem> items) {
  TolvaCore::MachineTranscript machine;
  machine.items = std::move(items);
  machine.language = TolvaCore::LanguageCode("en");
  machine.modelID = "model";
  machine.speakerCount = 2;
  return machine;
}

// An edit log entry as the store would make it.
inline Records::TranscriptEdit logged(std::int64_t sequence, Records::EditAction action) {
  return {Uuid::random(), sequence, TolvaCore::Date{double(sequence)}, std::move(action), std::nullopt};
}

// The review transcript and the replayed transcript of `machine` with `log`.
struct Shown {
  ReviewUI::ReviewTranscript transcript;
  Records::ReviewedTranscript stored;
};

inline Shown shown(const TolvaCore::MachineTranscript& machine, const std::vector<Records::TranscriptEdit>& log = {}) {
  const auto edits = EditMapping::transcriptEdits(log, machine, std::nullopt);
  return {ReviewUI::ReviewTranscriptBuilder::build(machine, {}, edits, TolvaCore::RecordingMode::session,
                                                   std::nullopt, TolvaCore::Date{0}, 10, 0.5f),
          Records::EditOverlay::apply(machine, log)};
}

}  // namespace tolva::SessionReview::Testing
