#pragma once
#include "JobEngine/JobContext.hpp"

#include <vector>

// Conditioning: every track's recorded sound becomes its 16 kHz working
// copy, written by the plan kept in the track's artifacts so that a repeated
// run writes the same copy.
namespace tolva::JobEngine::ConditioningStage {

// Deletes the track's working copy (a missing file is fine) and writes it
// again with `plan`, its per-speaker gains over `turns` (no turns when the
// plan has none), reporting progress of the stage conditioned. Passes the
// conditioner's errors on; the old copy is gone by then.
void writeWorkingCopy(const JobContext& job, const JobTrack& track, const TolvaCore::ConditioningPlan& plan,
                      const std::vector<TolvaCore::SpeakerTurn>& turns);

// Checks for cancellation, yields stageStarted(conditioned) and, when the
// track has a triage report, writes its working copy with its stored plan
// (or a new one from the report), without per-speaker gains where they do
// not apply; then stores that plan and saves with conditioned. A track
// without a triage report is left alone.
void condition(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track,
               const std::vector<TolvaCore::SpeakerTurn>& turns);

}  // namespace tolva::JobEngine::ConditioningStage
