#pragma once
#include "JobEngine/JobStore.hpp"
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/Uuid.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tolva::AppServices {

// One session's job store over the library database. The top-level track
// artifacts belong to the only track, or to the system track of a recording
// of two or more tracks; `microphone` to that recording's microphone track.
//
// It remembers what it last loaded or saved and writes only what changed
// since, each change in its own record-store write, so an interrupted save
// keeps the writes before it. Its operations run one at a time (a lock);
// every record-store error passes through unchanged.
class RecordsJobStore final : public JobEngine::JobStore {
 public:
  // Reads nothing yet.
  RecordsJobStore(std::shared_ptr<Records::RecordsStore> records, TolvaCore::Uuid sessionID);

  // The stored artifacts; they become what later saves compare with. Roles
  // are the session's labelled speaker roles, absent when none has one.
  JobEngine::JobArtifacts loadArtifacts() override;
  // Writes every present result that differs from the last loaded or saved
  // one (a new plan also drops that track's chunk results), then sets the
  // stage to exactly `reached`.
  void save(const JobEngine::JobArtifacts& artifacts, TolvaCore::JobStage reached) override;
  std::vector<TolvaCore::ChunkResult> chunkResults() override;
  void saveChunk(const TolvaCore::ChunkResult& result) override;
  // Stores the outcome of a new speaker division as one division result (the
  // primary track's changed triage and diarization, the roles and the
  // transcript); nothing without a transcript. Fails as the record store
  // does when no division was begun.
  void finish(const JobEngine::JobArtifacts& artifacts) override;

 private:
  using Role = std::optional<TolvaCore::RecordingTrackRole>;

  // None, or system then microphone for two tracks or more; cached once a
  // manifest is found.
  std::vector<TolvaCore::RecordingTrackRole> trackRoles();
  Role primaryRole();
  JobEngine::TrackArtifacts loadTrack(Role role);
  void saveTrack(const JobEngine::TrackArtifacts& artifacts, const JobEngine::TrackArtifacts& previous, Role role);
  void savePlan(const JobEngine::TrackArtifacts& artifacts, const JobEngine::TrackArtifacts& previous, Role role);
  void applyRoles(const std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole>& roles);

  std::shared_ptr<Records::RecordsStore> records_;
  TolvaCore::Uuid sessionID_;
  std::mutex lock_;
  JobEngine::JobArtifacts saved_;
  std::optional<std::vector<TolvaCore::RecordingTrackRole>> tracks_;
};

}  // namespace tolva::AppServices
