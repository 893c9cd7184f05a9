#include "AppServices/RecordsJobStore.hpp"

#include <algorithm>

namespace tolva::AppServices {

using JobEngine::JobArtifacts;
using JobEngine::TrackArtifacts;
using TolvaCore::RecordingTrackRole;

namespace {

// Present and not what was there before (an absent previous differs).
template <class T>
bool changed(const std::optional<T>& value, const std::optional<T>& previous) {
  return value && (!previous || *value != *previous);
}

}  // namespace

RecordsJobStore::RecordsJobStore(std::shared_ptr<Records::RecordsStore> records, TolvaCore::Uuid sessionID)
    : records_(std::move(records)), sessionID_(sessionID) {}

std::vector<RecordingTrackRole> RecordsJobStore::trackRoles() {
  if (tracks_) return *tracks_;
  const auto manifest = records_->manifest(sessionID_);
  std::vector<RecordingTrackRole> roles;
  if (manifest && manifest->tracks.size() > 1) roles = {RecordingTrackRole::system, RecordingTrackRole::microphone};
  // Without a manifest the next call looks again.
  if (manifest) tracks_ = roles;
  return roles;
}

RecordsJobStore::Role RecordsJobStore::primaryRole() {
  const auto roles = trackRoles();
  if (roles.empty()) return std::nullopt;
  return roles.front();
}

TrackArtifacts RecordsJobStore::loadTrack(Role role) {
  TrackArtifacts track;
  track.triage = records_->triage(role, sessionID_);
  track.conditioning = records_->conditioningPlan(role, sessionID_);
  track.strictSpeech = records_->speechRegions(false, role, sessionID_);
  track.permissiveSpeech = records_->speechRegions(true, role, sessionID_);
  track.features = records_->frameFeatures(role, sessionID_);
  track.diarization = records_->diarization(role, sessionID_);
  track.plan = records_->chunkPlan(role, sessionID_);
  return track;
}

JobArtifacts RecordsJobStore::loadArtifacts() {
  std::lock_guard guard(lock_);
  JobArtifacts artifacts;
  const auto roles = trackRoles();
  const Role primary = roles.empty() ? Role() : Role(roles.front());
  artifacts.setTrack(loadTrack(primary), primary);
  if (std::find(roles.begin(), roles.end(), RecordingTrackRole::microphone) != roles.end())
    artifacts.microphone = loadTrack(RecordingTrackRole::microphone);
  artifacts.transcript = records_->machineTranscript(sessionID_);
  if (const auto session = records_->session(sessionID_)) {
    std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole> roleOf;
    for (const auto& [speaker, label] : session->speakers)
      if (label.role) roleOf.emplace(speaker, *label.role);
    if (!roleOf.empty()) artifacts.roles = std::move(roleOf);
  }
  saved_ = artifacts;
  return artifacts;
}

void RecordsJobStore::saveTrack(const TrackArtifacts& artifacts, const TrackArtifacts& previous, Role role) {
  if (changed(artifacts.triage, previous.triage)) records_->saveTriage(*artifacts.triage, role, sessionID_);
  if (changed(artifacts.conditioning, previous.conditioning))
    records_->saveConditioningPlan(*artifacts.conditioning, role, sessionID_);
  // The three speech results are stored together or not at all.
  if (artifacts.strictSpeech && artifacts.permissiveSpeech && artifacts.features &&
      (changed(artifacts.strictSpeech, previous.strictSpeech) ||
       changed(artifacts.permissiveSpeech, previous.permissiveSpeech) ||
       changed(artifacts.features, previous.features)))
    records_->saveSpeech(*artifacts.strictSpeech, *artifacts.permissiveSpeech, *artifacts.features, role, sessionID_);
  if (changed(artifacts.diarization, previous.diarization))
    records_->saveDiarization(*artifacts.diarization, role, sessionID_);
}

void RecordsJobStore::savePlan(const TrackArtifacts& artifacts, const TrackArtifacts& previous, Role role) {
  // A new plan makes that track's recognised chunks stale; an unchanged one keeps them.
  if (changed(artifacts.plan, previous.plan)) records_->clearChunkResults(*artifacts.plan, role, sessionID_);
}

void RecordsJobStore::applyRoles(const std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole>& roles) {
  auto session = records_->session(sessionID_);
  if (!session) return;
  for (const auto& [speaker, role] : roles) {
    auto& label = session->speakers[speaker];
    // A role the user gave is never replaced by the job's.
    if (!label.role) label.role = role;
  }
  records_->updateSession(*session);
}

void RecordsJobStore::save(const JobArtifacts& artifacts, TolvaCore::JobStage reached) {
  std::lock_guard guard(lock_);
  const Role primary = primaryRole();
  const auto track = artifacts.track(primary);
  const auto previous = saved_.track(primary);
  saveTrack(track, previous, primary);
  if (changed(artifacts.roles, saved_.roles)) applyRoles(*artifacts.roles);
  savePlan(track, previous, primary);
  if (artifacts.microphone) {
    const auto before = saved_.microphone.value_or(TrackArtifacts{});
    saveTrack(*artifacts.microphone, before, RecordingTrackRole::microphone);
    savePlan(*artifacts.microphone, before, RecordingTrackRole::microphone);
  }
  if (changed(artifacts.transcript, saved_.transcript))
    records_->saveMachineTranscript(*artifacts.transcript, sessionID_);
  saved_ = artifacts;
  records_->setStage(reached, sessionID_);
}

std::vector<TolvaCore::ChunkResult> RecordsJobStore::chunkResults() {
  std::lock_guard guard(lock_);
  return records_->chunkResults(sessionID_);
}

void RecordsJobStore::saveChunk(const TolvaCore::ChunkResult& result) {
  std::lock_guard guard(lock_);
  records_->saveChunkResult(result, sessionID_);
}

void RecordsJobStore::finish(const JobArtifacts& artifacts) {
  std::lock_guard guard(lock_);
  if (!artifacts.transcript) return;
  const Role primary = primaryRole();
  const auto track = artifacts.track(primary);
  const auto previous = saved_.track(primary);
  Records::DivisionResult result;
  result.track = primary;
  if (track.triage != previous.triage) result.triage = track.triage;
  if (track.diarization != previous.diarization) result.diarization = track.diarization;
  result.roles = artifacts.roles.value_or(std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole>{});
  result.transcript = *artifacts.transcript;
  records_->applyDivision(sessionID_, result);
  saved_ = artifacts;
}

}  // namespace tolva::AppServices
