#pragma once
#include "TolvaCore/RawEnumeration.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <optional>

namespace tolva::Records {

// The kinds of a session's stored processing results; `artifact.kind` holds
// the raw text. The seven per-track kinds have a "microphone." counterpart
// eight places further on; the system track, and a result saved without a
// track, use the plain kind.
enum class ArtifactKind {
  manifest,
  triage,
  conditioningPlan,
  strictSpeech,
  permissiveSpeech,
  frameFeatures,
  diarization,
  chunkPlan,
  machineTranscript,
  microphoneTriage,
  microphoneConditioningPlan,
  microphoneStrictSpeech,
  microphonePermissiveSpeech,
  microphoneFrameFeatures,
  microphoneDiarization,
  microphoneChunkPlan,
  divisionUndo,
};

// The kind under which `kind` is stored for `track`; kinds that belong to
// the whole session come back unchanged.
ArtifactKind forTrack(std::optional<TolvaCore::RecordingTrackRole> track, ArtifactKind kind);

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::ArtifactKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<Records::ArtifactKind> table[] = {
      {Records::ArtifactKind::manifest, "manifest"},
      {Records::ArtifactKind::triage, "triage"},
      {Records::ArtifactKind::conditioningPlan, "conditioningPlan"},
      {Records::ArtifactKind::strictSpeech, "strictSpeech"},
      {Records::ArtifactKind::permissiveSpeech, "permissiveSpeech"},
      {Records::ArtifactKind::frameFeatures, "frameFeatures"},
      {Records::ArtifactKind::diarization, "diarization"},
      {Records::ArtifactKind::chunkPlan, "chunkPlan"},
      {Records::ArtifactKind::machineTranscript, "machineTranscript"},
      {Records::ArtifactKind::microphoneTriage, "microphone.triage"},
      {Records::ArtifactKind::microphoneConditioningPlan, "microphone.conditioningPlan"},
      {Records::ArtifactKind::microphoneStrictSpeech, "microphone.strictSpeech"},
      {Records::ArtifactKind::microphonePermissiveSpeech, "microphone.permissiveSpeech"},
      {Records::ArtifactKind::microphoneFrameFeatures, "microphone.frameFeatures"},
      {Records::ArtifactKind::microphoneDiarization, "microphone.diarization"},
      {Records::ArtifactKind::microphoneChunkPlan, "microphone.chunkPlan"},
      {Records::ArtifactKind::divisionUndo, "divisionUndo"},
  };
};
