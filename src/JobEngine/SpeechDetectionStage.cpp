#include "JobEngine/SpeechDetectionStage.hpp"

#include "JobEngine/SpeechRegionBuilder.hpp"

namespace tolva::JobEngine::SpeechDetectionStage {

using TolvaCore::JobStage;

void detectSpeech(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track) {
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::speechDetected));
  const auto source = job.openAudio(track);
  const auto totalTicks = job.totalTicks();
  const auto detected = job.engines.detector->speechProbabilities(
      *source, job.progressHandler(JobStage::speechDetected, track), job.stop);

  auto view = artifacts.track(track.role);
  view.strictSpeech = SpeechRegionBuilder::regions(detected.probabilities, detected.frameTicks, totalTicks,
                                                   SpeechRegionBuilder::storedStrict);
  view.permissiveSpeech = SpeechRegionBuilder::regions(detected.probabilities, detected.frameTicks, totalTicks,
                                                       SpeechRegionBuilder::storedPermissive);
  artifacts.setTrack(view, track.role);

  const auto energy = job.audio.triage->frameFeatures(*source);
  view = artifacts.track(track.role);
  view.features = SpeechRegionBuilder::frameFeatures(detected.probabilities, detected.frameTicks, energy);
  artifacts.setTrack(view, track.role);
  job.saveArtifacts(artifacts, JobStage::speechDetected);
}

}  // namespace tolva::JobEngine::SpeechDetectionStage
