#pragma once
#include "JobEngine/TrackArtifacts.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerRole.hpp"

#include <cstdint>
#include <map>
#include <optional>

namespace tolva::JobEngine {

// What a job produced so far. The main track (the only track, or the system
// track of a call) keeps its results in the seven top-level track fields;
// the microphone track of a call keeps them in `microphone`. `roles` and
// `transcript` belong to the whole job.
struct JobArtifacts {
  std::optional<TolvaCore::TriageReport> triage;
  std::optional<TolvaCore::ConditioningPlan> conditioning;
  std::optional<std::vector<TolvaCore::SpeechRegion>> strictSpeech;
  std::optional<std::vector<TolvaCore::SpeechRegion>> permissiveSpeech;
  std::optional<TolvaCore::FrameFeatures> features;
  std::optional<TolvaCore::Diarization> diarization;
  std::optional<std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole>> roles;
  std::optional<TolvaCore::ChunkPlan> plan;
  std::optional<TolvaCore::MachineTranscript> transcript;
  std::optional<TrackArtifacts> microphone;

  // The results of the track with `role`: `microphone` (every field absent
  // when it is absent) for the microphone track, the top-level fields for
  // the system track and for no role.
  TrackArtifacts track(std::optional<TolvaCore::RecordingTrackRole> role) const;
  // Replaces the results of the track with `role`, absent fields included.
  // Writing the microphone track makes `microphone` present.
  void setTrack(const TrackArtifacts& artifacts, std::optional<TolvaCore::RecordingTrackRole> role);

  // How far the stored artifacts show the job to have got, given the number
  // of stored chunk results: the last per-track stage every present track
  // holds, then planned or recognizing by the chunk count, readyForReview
  // with a transcript. Never merged.
  TolvaCore::JobStage stageReached(std::int64_t chunkResultCount) const;

  bool operator==(const JobArtifacts&) const = default;

  // An object with the present fields only; "roles" a flat array of speaker
  // numbers and role names, "microphone" the track form (an empty object
  // when present with nothing in it). Reading: a missing or null key is
  // absent, unknown keys are ignored, a value of the wrong form fails the
  // whole reading (DecodingError).
  TolvaCore::Json toJson() const;
  static JobArtifacts fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::JobEngine
