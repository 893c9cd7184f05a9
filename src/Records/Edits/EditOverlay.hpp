#pragma once
// Replaying a session's edit log over its machine transcript. Pure functions
// of their arguments: nothing is stored, nothing fails, and each call replays
// the whole log (about edits x items work).
#include "Records/Edits/ReviewedTranscript.hpp"
#include "Records/Edits/TranscriptEdit.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <optional>
#include <set>
#include <vector>

namespace tolva::Records::EditOverlay {

// Replays `edits` (in any order; stably sorted by sequence) over `machine`.
// An edit that does not apply changes nothing and is listed as unapplied.
ReviewedTranscript apply(const TolvaCore::MachineTranscript& machine, const std::vector<TranscriptEdit>& edits);

// The anchor of a new edit: the range of its segment in the transcript as
// `edits` leave it; none for actions without a segment or when it is gone.
std::optional<TolvaCore::SampleRange> anchor(const EditAction& action, const std::vector<TranscriptEdit>& edits,
                                             const TolvaCore::MachineTranscript& machine);

// The machine segments behind every reviewed segment that an applied text,
// split, merge or verification edit changed.
std::set<TolvaCore::Uuid> editedMachineSegmentIDs(const std::vector<TranscriptEdit>& edits,
                                                  const TolvaCore::MachineTranscript& machine);

}  // namespace tolva::Records::EditOverlay
