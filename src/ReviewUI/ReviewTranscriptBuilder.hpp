#pragma once
#include "ReviewUI/ReviewThresholds.hpp"
#include "ReviewUI/ReviewTranscript.hpp"
#include "ReviewUI/TranscriptEdits.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <map>
#include <set>

namespace tolva::ReviewUI::ReviewTranscriptBuilder {

// The transcript the review screens show: the machine transcript with every
// edit replayed over a working copy, in reading order, with chapters,
// bookmarks, uncertain words, estimated timings for edited text, the speaker
// list and the joined voices. Pure; never fails.
ReviewTranscript build(const TolvaCore::MachineTranscript& machine, const std::map<SpeakerID, SpeakerInfo>& speakers,
                       const TranscriptEdits& edits, TolvaCore::RecordingMode mode, const std::optional<std::string>& title,
                       TolvaCore::Date date, double durationSeconds,
                       float uncertainBelow = ReviewThresholds::uncertainWordProbability);

// The words' text cut into runs of equal certainty; an uncertain word's
// surrounding quotes, brackets and punctuation stay certain.
std::vector<TextRun> runs(const std::vector<TolvaCore::RecognizedWord>& words, float uncertainBelow);

// The listed speakers in ascending order; the owner (else the lecturer)
// gets style 0 and the others count on from there.
std::vector<ReviewSpeaker> speakers(const std::set<SpeakerID>& ids, const std::map<SpeakerID, SpeakerInfo>& infos);

std::optional<SpeakerRole> role(const std::optional<SpeakerID>& speaker, const std::map<SpeakerID, SpeakerInfo>& infos,
                                const TranscriptEdits& edits);

}  // namespace tolva::ReviewUI::ReviewTranscriptBuilder
