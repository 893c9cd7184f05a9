#pragma once
#include "JobEngine/JobContext.hpp"
#include "Merge/MergeInput.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/TranscriptItem.hpp"

#include <set>
#include <string>
#include <vector>

// The merge: the stored chunk results and the artifacts become the
// recording's machine transcript, after a check of doubtful speakers by
// voice.
namespace tolva::JobEngine::MergeStage {

// A speaker is weak when its signal-to-noise ratio is below 15 dB (a NaN is
// not); none without a report.
std::set<TolvaCore::SpeakerID> weakSpeakers(const std::optional<TolvaCore::TriageReport>& report);

// Neighbouring pauses joined into one from the first's start to the later
// end; a segment or marker between two pauses keeps them apart.
std::vector<TolvaCore::TranscriptItem> mergingAdjacentPauses(const std::vector<TolvaCore::TranscriptItem>& items);

// The voiceprints of the ranges the merger wants to check, from the track's
// working copy; none without a separator, for a mode that reduces to two
// groups, with nothing to check, or when anything fails (the merger then
// assigns speakers without voice refinement).
std::vector<TolvaCore::Voiceprint> voiceprints(const JobContext& job, const Merge::MergeInput& input,
                                               const JobTrack& track);

// The transcript of the stored chunk results and `artifacts`: the one-track
// merge, or the call merge for two tracks; stores nothing.
TolvaCore::MachineTranscript mergeTracks(const JobContext& job, const JobArtifacts& artifacts,
                                         const std::string& modelID);

// Checks for cancellation, yields stageStarted(merged), builds the
// transcript with the recogniser's model, stores it in `artifacts`, saves
// with readyForReview, yields finished and returns it.
TolvaCore::MachineTranscript merge(const JobContext& job, JobArtifacts& artifacts);

}  // namespace tolva::JobEngine::MergeStage
