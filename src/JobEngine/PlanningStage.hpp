#pragma once
#include "ChunkPlanner/ChunkPlannerSettings.hpp"
#include "JobEngine/JobContext.hpp"

// Chunk planning: each track's speech cut into recognition chunks.
namespace tolva::JobEngine::PlanningStage {

// The standard settings with a 0.4 s tail, and without shared sound at
// valley cuts unless the request asks for it.
ChunkPlanner::ChunkPlannerSettings settings(const JobRequest& request);

// Checks for cancellation, yields stageStarted(planned), plans the track
// from its permissive speech, exclusive turns, overlaps and features over
// the recording's length, stores the plan (dropping an earlier one) and
// saves with planned.
void planChunks(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track);

}  // namespace tolva::JobEngine::PlanningStage
