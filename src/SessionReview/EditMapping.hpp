#pragma once
// Translation between what the review screens ask for (segment edits naming
// displayed segments and character offsets) and what the edit log stores
// (edit actions naming stored segments and word indices). Pure functions of
// their arguments: nothing is written, nothing fails, and a request that
// cannot be placed answers no action. Safe from any thread.
#include "Records/Edits/EditAction.hpp"
#include "Records/Edits/ReviewedTranscript.hpp"
#include "Records/Edits/TranscriptEdit.hpp"
#include "Records/Session.hpp"
#include "ReviewUI/ReviewTranscript.hpp"
#include "ReviewUI/TranscriptEdits.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tolva::SessionReview::EditMapping {

using EditLog = std::vector<Records::TranscriptEdit>;

// The action to append for `edit` as the screen showed `transcript`, whose
// stored form is `stored`; none when nothing is to be appended.
std::optional<Records::EditAction> action(const ReviewUI::SegmentEdit& edit,
                                          const ReviewUI::ReviewTranscript& transcript,
                                          const Records::ReviewedTranscript& stored);

// What the review transcript is built from: the log's segment edits and
// joined speakers, approved at `verifiedAt`. `log` may be in any order.
ReviewUI::TranscriptEdits transcriptEdits(const EditLog& log, const TolvaCore::MachineTranscript& machine,
                                          std::optional<TolvaCore::Date> verifiedAt);

// The applied, non-revert edits of the log in sequence order, read back as
// segment edits; a stored split that cannot be placed any more is left out.
std::vector<ReviewUI::SegmentEdit> segmentEdits(const EditLog& log, const TolvaCore::MachineTranscript& machine);

// Joined speaker to the speaker it was joined into, from the applied joins;
// a later join of a speaker replaces an earlier one, chains stay as they are.
std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerID> mergedSpeakers(const EditLog& log,
                                                                    const TolvaCore::MachineTranscript& machine);

// The id of the newest applied join of `speaker`; none when it is not joined.
std::optional<TolvaCore::Uuid> joinInEffect(TolvaCore::SpeakerID speaker, const EditLog& history,
                                            const TolvaCore::MachineTranscript& machine);

// The index of the word that starts right after `text`, counting only
// non-whitespace characters; always between 1 and words - 1, else none.
std::optional<std::int64_t> wordIndex(const std::vector<TolvaCore::RecognizedWord>& words, std::string_view text);

// The character offset in the displayed text of `segment` (rebuilt from the
// machine transcript and `edits`) just after the words before `wordIndex`
// of the segment as `history` leaves it; none when no character follows it.
std::optional<std::int64_t> textOffset(std::int64_t wordIndex, const TolvaCore::Uuid& segment, const EditLog& history,
                                       const std::vector<ReviewUI::SegmentEdit>& edits,
                                       const TolvaCore::MachineTranscript& machine);

// One entry per labelled speaker of the session: its name, and its role or
// participant when it has none.
std::map<TolvaCore::SpeakerID, ReviewUI::SpeakerInfo> speakerInfos(const Records::Session& session);

}  // namespace tolva::SessionReview::EditMapping
