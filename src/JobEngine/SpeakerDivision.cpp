#include "JobEngine/SpeakerDivision.hpp"

#include "JobEngine/ConditioningStage.hpp"
#include "JobEngine/JobError.hpp"
#include "JobEngine/MergeStage.hpp"
#include "JobEngine/SeparationStage.hpp"
#include "Merge/KeptSegments.hpp"
#include "Modes/SpeakerRoles.hpp"

#include <filesystem>

namespace tolva::JobEngine::SpeakerDivision {

using TolvaCore::Diarization;
using TolvaCore::JobStage;
using TolvaCore::SpeakerID;

TolvaCore::MachineTranscript divideAgain(const JobContext& job, std::int64_t speakerCount,
                                         const std::set<TolvaCore::Uuid>& keeping) {
  if (job.tracks.empty() || job.tracks.size() != job.request.manifest.tracks.size())
    throw JobError(JobError::Case::trackAudioMissing);
  auto artifacts = job.store->loadArtifacts();
  if (!artifacts.transcript || !artifacts.plan || speakerCount < 1) throw JobError(JobError::Case::cannotDivideAgain);

  for (const auto& track : job.tracks) {
    std::error_code error;
    if (std::filesystem::exists(track.workingCopyURL, error)) continue;
    const auto view = artifacts.track(track.role);
    if (!view.conditioning) continue;
    job.checkCancellation();
    job.yield(JobEvent::stageStarted(JobStage::conditioned));
    ConditioningStage::writeWorkingCopy(job, track, *view.conditioning,
                                        view.diarization ? view.diarization->exclusiveTurns
                                                         : std::vector<TolvaCore::SpeakerTurn>{});
  }

  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::separated));
  const auto& first = job.tracks.front();
  Diarization diarization;
  std::optional<SpeakerID> owner;
  if (speakerCount == 1) {
    diarization = SeparationStage::singleSpeakerDiarization(artifacts.track(first.role));
  } else {
    if (!job.engines.separator) throw JobError(JobError::Case::cannotDivideAgain);
    const auto source = job.openAudio(first);
    diarization = job.engines.separator->separate(*source, TolvaCore::SpeakerCountHint::exactly(speakerCount),
                                                  job.progressHandler(JobStage::separated, first), job.stop);
    if (job.policy.matchesOwner && !job.isCall() && job.engines.findOwner) owner = job.engines.findOwner(diarization);
    if (job.policy.reducesToTwoGroups) diarization = Modes::SpeakerRoles::reducedToTwoGroups(diarization);
  }
  diarization.embeddings.clear();
  artifacts.roles = SeparationStage::assignRoles(job, diarization, owner);
  if (artifacts.triage)
    artifacts.triage = job.audio.triage->addSpeakerLevels(*artifacts.triage, *first.master, diarization,
                                                          artifacts.strictSpeech.value_or(
                                                              std::vector<TolvaCore::SpeechRegion>{}));
  artifacts.diarization = diarization;

  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::merged));
  auto transcript = MergeStage::mergeTracks(job, artifacts, artifacts.transcript->modelID);
  std::vector<TolvaCore::TranscriptSegment> kept;
  for (const auto& segment : artifacts.transcript->segments())
    if (keeping.contains(segment.id)) kept.push_back(segment);
  transcript = Merge::KeptSegments::apply(kept, transcript);

  artifacts.transcript = transcript;
  job.store->finish(artifacts);
  job.yield(JobEvent::finished());
  return transcript;
}

}  // namespace tolva::JobEngine::SpeakerDivision
