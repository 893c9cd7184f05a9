#include "Records/ArtifactKind.hpp"

namespace tolva::Records {

ArtifactKind forTrack(std::optional<TolvaCore::RecordingTrackRole> track, ArtifactKind kind) {
  if (track != TolvaCore::RecordingTrackRole::microphone) return kind;
  switch (kind) {
    case ArtifactKind::triage: return ArtifactKind::microphoneTriage;
    case ArtifactKind::conditioningPlan: return ArtifactKind::microphoneConditioningPlan;
    case ArtifactKind::strictSpeech: return ArtifactKind::microphoneStrictSpeech;
    case ArtifactKind::permissiveSpeech: return ArtifactKind::microphonePermissiveSpeech;
    case ArtifactKind::frameFeatures: return ArtifactKind::microphoneFrameFeatures;
    case ArtifactKind::diarization: return ArtifactKind::microphoneDiarization;
    case ArtifactKind::chunkPlan: return ArtifactKind::microphoneChunkPlan;
    default: return kind;
  }
}

}  // namespace tolva::Records
