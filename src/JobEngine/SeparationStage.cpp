#include "JobEngine/SeparationStage.hpp"

#include "JobEngine/ConditioningStage.hpp"
#include "JobEngine/SpeechRegionBuilder.hpp"
#include "Modes/SpeakerRoles.hpp"

#include <algorithm>

namespace tolva::JobEngine::SeparationStage {

using TolvaCore::Diarization;
using TolvaCore::JobStage;
using TolvaCore::RecordingTrackRole;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerTurn;
using TolvaCore::SpeechRegion;

namespace {

constexpr double keepSeconds = 0.75;
constexpr double reachSeconds = 0.5;
constexpr double turnSeconds = 0.3;

const std::vector<SpeechRegion>& orEmpty(const std::optional<std::vector<SpeechRegion>>& regions) {
  static const std::vector<SpeechRegion> none;
  return regions ? *regions : none;
}

}  // namespace

std::optional<TolvaCore::SpeakerCountHint> speakerCountHint(const JobContext& job) {
  const auto& request = job.request;
  if (job.isCall()) {
    auto hint = job.policy.twoTrackSpeakerCountHint(request.sessionType, request.declaredParticipants);
    if (hint == TolvaCore::SpeakerCountHint::exactly(1)) return std::nullopt;
    return hint;
  }
  if (request.mode == TolvaCore::RecordingMode::conversation && request.declaredParticipants == 1)
    return std::nullopt;
  return job.policy.speakerCountHint(request.sessionType, request.declaredParticipants);
}

std::map<SpeakerID, TolvaCore::SpeakerRole> assignRoles(const JobContext& job, const Diarization& diarization,
                                                        std::optional<SpeakerID> owner) {
  auto roles = Modes::SpeakerRoles::roles(job.policy, diarization, owner);
  if (job.isCall()) roles.insert_or_assign(nextSpeakerID(diarization), TolvaCore::SpeakerRole::owner);
  return roles;
}

Diarization singleSpeakerDiarization(const TrackArtifacts& track) {
  const auto confirmed = SpeechRegionBuilder::confirmedRegions(orEmpty(track.permissiveSpeech),
                                                               orEmpty(track.strictSpeech), {}, keepSeconds,
                                                               reachSeconds, turnSeconds);
  Diarization diarization;
  for (const auto& region : confirmed) diarization.turns.push_back({SpeakerID{0}, region.range});
  diarization.exclusiveTurns = diarization.turns;
  diarization.speakerCount = diarization.turns.empty() ? 0 : 1;
  return diarization;
}

SpeakerID nextSpeakerID(const Diarization& diarization) {
  std::int64_t next = 0;
  for (const auto* turns : {&diarization.turns, &diarization.exclusiveTurns})
    for (const auto& turn : *turns) next = std::max(next, turn.speaker.rawValue + 1);
  return SpeakerID{std::max(next, diarization.speakerCount)};
}

void separateSpeakers(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track) {
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::separated));
  auto view = artifacts.track(track.role);
  const bool isMicrophone = track.role == RecordingTrackRole::microphone;

  Diarization diarization;
  std::optional<SpeakerID> owner;
  const auto hint = isMicrophone ? std::nullopt : speakerCountHint(job);
  if (!hint) {
    diarization = singleSpeakerDiarization(view);
  } else if (!job.engines.separator) {
    diarization = Diarization::empty();
  } else {
    const auto source = job.openAudio(track);
    diarization = job.engines.separator->separate(*source, *hint, job.progressHandler(JobStage::separated, track),
                                                  job.stop);
    if (job.policy.matchesOwner && !job.isCall() && job.engines.findOwner) owner = job.engines.findOwner(diarization);
    if (job.policy.reducesToTwoGroups) diarization = Modes::SpeakerRoles::reducedToTwoGroups(diarization);
  }
  // Embeddings only serve to find the owner; a stored diarization never carries them.
  diarization.embeddings.clear();

  if (!isMicrophone) artifacts.roles = assignRoles(job, diarization, owner);

  const auto confirmed = SpeechRegionBuilder::confirmedRegions(orEmpty(view.permissiveSpeech),
                                                               orEmpty(view.strictSpeech), diarization.turns,
                                                               keepSeconds, reachSeconds, turnSeconds);
  const auto turns = SpeechRegionBuilder::confirmedTurns(diarization.turns, confirmed, turnSeconds);
  view.permissiveSpeech = SpeechRegionBuilder::unionOf(confirmed, turns, 0);
  artifacts.setTrack(view, track.role);

  if (view.triage && !diarization.exclusiveTurns.empty()) {
    view.triage = job.audio.triage->addSpeakerLevels(*view.triage, *track.master, diarization,
                                                     orEmpty(view.strictSpeech));
    artifacts.setTrack(view, track.role);
    if (job.usesSpeakerGain(track)) {
      const auto plan = job.audio.conditioning->plan(*view.triage);
      if (!plan.speakerGainDB.empty() && view.conditioning != plan) {
        view.conditioning = plan;
        view.diarization = diarization;
        artifacts.setTrack(view, track.role);
        ConditioningStage::condition(job, artifacts, track, diarization.exclusiveTurns);
      }
    }
  }

  view = artifacts.track(track.role);
  view.diarization = diarization;
  artifacts.setTrack(view, track.role);
  job.saveArtifacts(artifacts, JobStage::separated);
}

}  // namespace tolva::JobEngine::SeparationStage
