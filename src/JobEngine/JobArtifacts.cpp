#include "JobEngine/JobArtifacts.hpp"

#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::JobEngine {

using TolvaCore::JobStage;
using TolvaCore::Json;
using TolvaCore::RecordingTrackRole;

TrackArtifacts JobArtifacts::track(std::optional<RecordingTrackRole> role) const {
  if (role == RecordingTrackRole::microphone) return microphone.value_or(TrackArtifacts{});
  return {triage, conditioning, strictSpeech, permissiveSpeech, features, diarization, plan};
}

void JobArtifacts::setTrack(const TrackArtifacts& artifacts, std::optional<RecordingTrackRole> role) {
  if (role == RecordingTrackRole::microphone) {
    microphone = artifacts;
    return;
  }
  triage = artifacts.triage;
  conditioning = artifacts.conditioning;
  strictSpeech = artifacts.strictSpeech;
  permissiveSpeech = artifacts.permissiveSpeech;
  features = artifacts.features;
  diarization = artifacts.diarization;
  plan = artifacts.plan;
}

JobStage JobArtifacts::stageReached(std::int64_t chunkResultCount) const {
  const auto main = track(std::nullopt);
  for (auto stage : {JobStage::triaged, JobStage::conditioned, JobStage::speechDetected, JobStage::separated,
                     JobStage::planned}) {
    const auto before = static_cast<JobStage>(TolvaCore::rawValue(stage) - 1);
    if (!main.hasArtifacts(stage)) return before;
    if (microphone && !microphone->hasArtifacts(stage)) return before;
  }
  std::int64_t planned = static_cast<std::int64_t>(plan->chunks.size());
  if (microphone && microphone->plan) planned += static_cast<std::int64_t>(microphone->plan->chunks.size());
  if (transcript) return JobStage::readyForReview;
  if (chunkResultCount < planned || chunkResultCount <= 0) return JobStage::planned;
  return JobStage::recognizing;
}

Json JobArtifacts::toJson() const {
  Json object = Json::object();
  track(std::nullopt).writeFields(object);
  if (roles) object["roles"] = TolvaCore::encodeFlatMap(*roles);
  TolvaCore::putOptional(object, "transcript", transcript);
  TolvaCore::putOptional(object, "microphone", microphone);
  return object;
}

JobArtifacts JobArtifacts::fromJson(const Json& json) {
  JobArtifacts artifacts;
  artifacts.setTrack(TrackArtifacts::readFields(json), std::nullopt);
  if (const auto it = json.find("roles"); it != json.end() && !it->is_null())
    artifacts.roles = TolvaCore::decodeFlatMap<TolvaCore::SpeakerID, TolvaCore::SpeakerRole>(*it);
  artifacts.transcript = TolvaCore::optional<TolvaCore::MachineTranscript>(json, "transcript");
  artifacts.microphone = TolvaCore::optional<TrackArtifacts>(json, "microphone");
  return artifacts;
}

}  // namespace tolva::JobEngine
