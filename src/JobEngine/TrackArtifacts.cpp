#include "JobEngine/TrackArtifacts.hpp"

namespace tolva::JobEngine {

using TolvaCore::JobStage;
using TolvaCore::Json;

bool TrackArtifacts::hasArtifacts(JobStage stage) const {
  switch (stage) {
    case JobStage::recorded: return true;
    case JobStage::triaged: return triage.has_value();
    case JobStage::conditioned: return conditioning.has_value();
    case JobStage::speechDetected: return strictSpeech && permissiveSpeech && features;
    case JobStage::separated: return diarization.has_value();
    case JobStage::planned: return plan.has_value();
    case JobStage::recognizing:
    case JobStage::merged:
    case JobStage::readyForReview: return false;
  }
  return false;
}

void TrackArtifacts::writeFields(Json& object) const {
  TolvaCore::putOptional(object, "triage", triage);
  TolvaCore::putOptional(object, "conditioning", conditioning);
  TolvaCore::putOptional(object, "strictSpeech", strictSpeech);
  TolvaCore::putOptional(object, "permissiveSpeech", permissiveSpeech);
  TolvaCore::putOptional(object, "features", features);
  TolvaCore::putOptional(object, "diarization", diarization);
  TolvaCore::putOptional(object, "plan", plan);
}

TrackArtifacts TrackArtifacts::readFields(const Json& object) {
  using TolvaCore::optional;
  TrackArtifacts track;
  track.triage = optional<TolvaCore::TriageReport>(object, "triage");
  track.conditioning = optional<TolvaCore::ConditioningPlan>(object, "conditioning");
  track.strictSpeech = optional<std::vector<TolvaCore::SpeechRegion>>(object, "strictSpeech");
  track.permissiveSpeech = optional<std::vector<TolvaCore::SpeechRegion>>(object, "permissiveSpeech");
  track.features = optional<TolvaCore::FrameFeatures>(object, "features");
  track.diarization = optional<TolvaCore::Diarization>(object, "diarization");
  track.plan = optional<TolvaCore::ChunkPlan>(object, "plan");
  return track;
}

Json TrackArtifacts::toJson() const {
  Json object = Json::object();
  writeFields(object);
  return object;
}

TrackArtifacts TrackArtifacts::fromJson(const Json& json) { return readFields(json); }

}  // namespace tolva::JobEngine
