#include "JobEngine/PlanningStage.hpp"

#include "ChunkPlanner/ChunkPlanner.hpp"

namespace tolva::JobEngine::PlanningStage {

using TolvaCore::JobStage;

ChunkPlanner::ChunkPlannerSettings settings(const JobRequest& request) {
  auto settings = ChunkPlanner::ChunkPlannerSettings::standard();
  settings.tailTicks = 19'200;  // 0.4 s
  if (!request.sharesAudioAtSpeechCuts) settings.valleyOverlapTicks = 0;
  return settings;
}

void planChunks(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track) {
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::planned));
  auto view = artifacts.track(track.role);
  ChunkPlanner::ChunkPlannerInput input;
  if (view.permissiveSpeech) input.speech = *view.permissiveSpeech;
  if (view.diarization) {
    input.turns = view.diarization->exclusiveTurns;
    input.overlaps = view.diarization->overlaps;
  }
  if (view.features) input.features = *view.features;
  input.totalTicks = job.totalTicks();

  view.plan = ChunkPlanner::plan(input, settings(job.request));
  artifacts.setTrack(view, track.role);
  job.saveArtifacts(artifacts, JobStage::planned);
}

}  // namespace tolva::JobEngine::PlanningStage
