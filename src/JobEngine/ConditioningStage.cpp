#include "JobEngine/ConditioningStage.hpp"

#include <filesystem>

namespace tolva::JobEngine::ConditioningStage {

using TolvaCore::JobStage;

void writeWorkingCopy(const JobContext& job, const JobTrack& track, const TolvaCore::ConditioningPlan& plan,
                      const std::vector<TolvaCore::SpeakerTurn>& turns) {
  std::error_code ignored;  // there may be no copy to delete
  std::filesystem::remove(track.workingCopyURL, ignored);
  const std::vector<TolvaCore::SpeakerTurn> noTurns;
  job.audio.conditioning->condition(*track.master, plan, plan.speakerGainDB.empty() ? noTurns : turns,
                                    track.workingCopyURL, job.progressHandler(JobStage::conditioned, track));
}

void condition(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track,
               const std::vector<TolvaCore::SpeakerTurn>& turns) {
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::conditioned));
  auto view = artifacts.track(track.role);
  if (!view.triage) return;

  // A stored plan is reused unchanged, so a rewritten copy equals the old one.
  auto plan = view.conditioning ? *view.conditioning : job.audio.conditioning->plan(*view.triage);
  if (!job.usesSpeakerGain(track)) plan.speakerGainDB.clear();
  writeWorkingCopy(job, track, plan, turns);

  view = artifacts.track(track.role);
  view.conditioning = plan;
  artifacts.setTrack(view, track.role);
  job.saveArtifacts(artifacts, JobStage::conditioned);
}

}  // namespace tolva::JobEngine::ConditioningStage
