#include "Records/ArtifactStage.hpp"

namespace tolva::Records {

using TolvaCore::JobStage;

namespace {

// The plain kind of a microphone track's kind.
ArtifactKind plainKind(ArtifactKind kind) {
  switch (kind) {
    case ArtifactKind::microphoneTriage: return ArtifactKind::triage;
    case ArtifactKind::microphoneConditioningPlan: return ArtifactKind::conditioningPlan;
    case ArtifactKind::microphoneStrictSpeech: return ArtifactKind::strictSpeech;
    case ArtifactKind::microphonePermissiveSpeech: return ArtifactKind::permissiveSpeech;
    case ArtifactKind::microphoneFrameFeatures: return ArtifactKind::frameFeatures;
    case ArtifactKind::microphoneDiarization: return ArtifactKind::diarization;
    case ArtifactKind::microphoneChunkPlan: return ArtifactKind::chunkPlan;
    default: return kind;
  }
}

}  // namespace

JobStage stageReachedBy(ArtifactKind kind) {
  switch (plainKind(kind)) {
    case ArtifactKind::triage: return JobStage::triaged;
    case ArtifactKind::conditioningPlan: return JobStage::conditioned;
    case ArtifactKind::strictSpeech:
    case ArtifactKind::permissiveSpeech:
    case ArtifactKind::frameFeatures: return JobStage::speechDetected;
    case ArtifactKind::diarization: return JobStage::separated;
    case ArtifactKind::chunkPlan: return JobStage::planned;
    case ArtifactKind::machineTranscript: return JobStage::merged;
    default: return JobStage::recorded;
  }
}

bool isRedoneFrom(ArtifactKind kind, JobStage target) {
  if (kind == ArtifactKind::manifest || kind == ArtifactKind::divisionUndo) return false;
  return target <= stageReachedBy(kind);
}

}  // namespace tolva::Records
