// Where unfinished transcription jobs go on. Nothing of it is stored: it is
// worked out from the saved artifacts and chunk results each time.
#include "Records/RecordsStore.hpp"
#include "Vault/VaultError.hpp"

#include <algorithm>
#include <set>

namespace tolva::Records {

using TolvaCore::JobStage;
using TolvaCore::RecordingTrackRole;
using TolvaCore::Uuid;
using Track = std::optional<RecordingTrackRole>;

namespace {

// The per-track kinds each stage saves, in the order the job saves them.
struct StageGroup {
  JobStage stage;
  std::vector<ArtifactKind> kinds;
};

const std::vector<StageGroup>& stageGroups() {
  static const std::vector<StageGroup> groups = {
      {JobStage::triaged, {ArtifactKind::triage}},
      {JobStage::conditioned, {ArtifactKind::conditioningPlan}},
      {JobStage::speechDetected,
       {ArtifactKind::strictSpeech, ArtifactKind::permissiveSpeech, ArtifactKind::frameFeatures}},
      {JobStage::separated, {ArtifactKind::diarization}},
      {JobStage::planned, {ArtifactKind::chunkPlan}},
  };
  return groups;
}

JobResumePoint resumingAt(JobResumePoint point, JobStage next, Track track) {
  point.nextStage = next;
  point.nextTrack = track;
  return point;
}

}  // namespace

JobResumePoint RecordsStore::resumePoint(Database& database, const Uuid& sessionID) const {
  const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {sessionID});
  if (!row) throw RecordsError::sessionNotFound(sessionID);
  const auto stage = TolvaCore::jobStageFromRaw(row->integer("stage"));
  if (!stage) throw RecordsError::sessionNotFound(sessionID);
  FolderKeyCache cache;
  const auto session = decodeSession(*row, database, cache);
  JobResumePoint point;
  point.sessionID = sessionID;
  point.folderID = row->uuid("folder_id");
  point.stage = *stage;
  point.failedAttempts = session.failedAttempts;

  std::set<std::string> kinds;
  for (const auto& kindRow : database.query("SELECT kind FROM artifact WHERE session_id = ?", {sessionID}))
    kinds.insert(kindRow.text("kind"));
  if (!kinds.contains(std::string(TolvaCore::rawValue(ArtifactKind::manifest))))
    return resumingAt(point, JobStage::recorded, std::nullopt);

  // An unreadable manifest only means the recording is worked through as one
  // track; the job itself reports what is wrong with it.
  std::optional<TolvaCore::RecordingManifest> manifest;
  try {
    manifest = readArtifact<TolvaCore::RecordingManifest>(database, ArtifactKind::manifest, sessionID,
                                                          lookUpSessionKey(database, sessionID));
  } catch (const Vault::VaultError&) {
  } catch (const RecordsError& error) {
    if (error.kind() == RecordsError::Kind::database) throw;
  }
  std::vector<Track> tracks = {std::nullopt};
  if (manifest && manifest->tracks.size() >= 2) tracks = {RecordingTrackRole::system, RecordingTrackRole::microphone};

  for (const auto& group : stageGroups())
    for (const auto& track : tracks)
      for (const auto kind : group.kinds)
        if (!kinds.contains(std::string(TolvaCore::rawValue(forTrack(track, kind)))))
          return resumingAt(point, group.stage, track);

  const auto key = lookUpSessionKey(database, sessionID);
  std::set<std::int64_t> stored;
  for (const auto& indexRow : database.query("SELECT chunk_index FROM chunk_result WHERE session_id = ?", {sessionID}))
    stored.insert(indexRow.integer("chunk_index"));

  std::vector<std::pair<Track, TolvaCore::ChunkPlan>> plans;
  for (const auto& track : tracks) {
    const auto kind = forTrack(track, ArtifactKind::chunkPlan);
    const auto planRow = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                           {sessionID, TolvaCore::rawValue(kind)});
    if (!planRow) return resumingAt(point, JobStage::planned, track);
    plans.emplace_back(track, decodeTracked<TolvaCore::ChunkPlan>(vault_->open(
                                  planRow->blob("payload"), key, sealContext(artifactContext(sessionID, kind)))));
  }
  std::int64_t count = 0;
  for (const auto& [track, plan] : plans) count += static_cast<std::int64_t>(plan.chunks.size());
  point.chunkCount = count;

  std::int64_t offset = 0;
  for (const auto& [track, plan] : plans) {
    std::vector<std::int64_t> indexes;
    for (const auto& chunk : plan.chunks) indexes.push_back(chunk.index);
    std::sort(indexes.begin(), indexes.end());
    for (const auto index : indexes) {
      const auto storedIndex = track == RecordingTrackRole::microphone ? -(index + 1) : index;
      if (stored.contains(storedIndex)) continue;
      point.nextChunkIndex = offset + index;
      return resumingAt(point, JobStage::recognizing, track);
    }
    offset += static_cast<std::int64_t>(plan.chunks.size());
  }
  const bool merged = kinds.contains(std::string(TolvaCore::rawValue(ArtifactKind::machineTranscript)));
  return resumingAt(point, merged ? JobStage::readyForReview : JobStage::merged, std::nullopt);
}

JobResumePoint RecordsStore::resumePoint(const Uuid& sessionID) {
  return read([&](Database& database) { return resumePoint(database, sessionID); });
}

std::vector<JobResumePoint> RecordsStore::unfinishedJobs() {
  return read([&](Database& database) {
    const auto rows = database.query(
        "SELECT id FROM session\n"
        "WHERE stage < ? AND audio_destroyed_at IS NULL AND sound_state <> 'inCloud'\n"
        "  AND (transcribe_here OR origin_device IS NULL\n"
        "       OR origin_device = (SELECT value FROM sync_state WHERE key = 'device'))\n"
        "ORDER BY started_at, id",
        {TolvaCore::rawValue(JobStage::readyForReview)});
    std::vector<JobResumePoint> points;
    for (const auto& row : rows) points.push_back(resumePoint(database, row.uuid("id")));
    return points;
  });
}

}  // namespace tolva::Records
