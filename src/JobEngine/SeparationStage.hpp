#pragma once
#include "JobEngine/JobContext.hpp"
#include "TolvaCore/SpeakerCountHint.hpp"
#include "TolvaCore/SpeakerRole.hpp"

#include <map>
#include <optional>

// Speaker separation: who speaks when on each track, the owner where the
// mode looks for one, and every speaker's role.
namespace tolva::JobEngine::SeparationStage {

// What the separator is told: a call's far side by the two-track hint (none
// when that is exactly one speaker); a conversation with one declared
// participant none; otherwise the one-track hint. None means one speaker is
// certain and the separator is not run.
std::optional<TolvaCore::SpeakerCountHint> speakerCountHint(const JobContext& job);

// A role for every speaker with an exclusive turn, by the mode's labelling;
// in a call the owner, who speaks on the microphone track, also gets
// `owner` under nextSpeakerID of the diarization.
std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole> assignRoles(const JobContext& job,
                                                                    const TolvaCore::Diarization& diarization,
                                                                    std::optional<TolvaCore::SpeakerID> owner);

// Speaker 0 over every permissive region confirmed against the strict ones
// (0.75 s kept, 0.5 s reach), as turns and exclusive turns; speakerCount 1
// with a turn, else 0.
TolvaCore::Diarization singleSpeakerDiarization(const TrackArtifacts& track);

// One more than the largest speaker of the turns and exclusive turns (0
// without turns), or the speaker count when that is larger.
TolvaCore::SpeakerID nextSpeakerID(const TolvaCore::Diarization& diarization);

// The separator's diarization for the track, or one speaker where no
// separation is needed (the microphone track of a call, no hint), or the
// empty diarization without a separator; embeddings dropped. Sets `roles`
// (not for the microphone track), refines the permissive speech with the
// turns, adds speaker levels to the triage report and, when they call for
// per-speaker gains that the stored plan lacks, writes the working copy
// again. Saves with separated.
void separateSpeakers(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track);

}  // namespace tolva::JobEngine::SeparationStage
