#pragma once
#include "JobEngine/JobContext.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <set>

// Dividing the speakers of a finished recording again, into another count,
// without recognising its speech again.
namespace tolva::JobEngine::SpeakerDivision {

// Rewrites missing working copies from their stored plans, separates the
// first track into exactly `speakerCount` speakers (one speaker needs no
// separator), gives roles, measures speaker levels, merges the stored chunk
// results anew under the stored transcript's model, puts the kept segments
// back whole and finishes the store with the result. Throws
// JobError::trackAudioMissing, cannotDivideAgain (no stored transcript or
// plan, a count below 1, a count above 1 without a separator),
// workingCopyMissing, CancellationError, and errors of the store, the
// conditioner, the separator and the level measurement. Nothing is saved
// before the end but rewritten working copies.
TolvaCore::MachineTranscript divideAgain(const JobContext& job, std::int64_t speakerCount,
                                         const std::set<TolvaCore::Uuid>& keeping);

}  // namespace tolva::JobEngine::SpeakerDivision
