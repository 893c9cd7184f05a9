#pragma once
#include "TolvaCore/ChunkPlan.hpp"
#include "TolvaCore/ConditioningPlan.hpp"
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <optional>
#include <vector>

namespace tolva::JobEngine {

// What the stages produced for one track. An absent field means the stage
// has not produced it yet, never that its result is empty.
struct TrackArtifacts {
  std::optional<TolvaCore::TriageReport> triage;
  std::optional<TolvaCore::ConditioningPlan> conditioning;
  std::optional<std::vector<TolvaCore::SpeechRegion>> strictSpeech;
  std::optional<std::vector<TolvaCore::SpeechRegion>> permissiveSpeech;
  std::optional<TolvaCore::FrameFeatures> features;
  std::optional<TolvaCore::Diarization> diarization;
  std::optional<TolvaCore::ChunkPlan> plan;

  // Whether this track holds what `stage` produces, looking only at that
  // stage's own fields: always for recorded, never for recognizing and later.
  bool hasArtifacts(TolvaCore::JobStage stage) const;

  bool operator==(const TrackArtifacts&) const = default;

  // An object with the present fields only ("triage", "conditioning",
  // "strictSpeech", "permissiveSpeech", "features", "diarization", "plan").
  // Reading: a missing or null key is absent, unknown keys are ignored, a
  // value of the wrong form fails the whole reading (DecodingError).
  TolvaCore::Json toJson() const;
  static TrackArtifacts fromJson(const TolvaCore::Json& json);

  // The seven keys, shared with the job's own form.
  void writeFields(TolvaCore::Json& object) const;
  static TrackArtifacts readFields(const TolvaCore::Json& object);
};

}  // namespace tolva::JobEngine
