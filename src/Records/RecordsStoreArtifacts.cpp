// The kept result of each stage of a transcription job, per track.
#include "Records/ArtifactStage.hpp"
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::RecordingTrackRole;
using TolvaCore::Uuid;
using Track = std::optional<RecordingTrackRole>;

namespace {

template <class T>
using Decoder = T (*)(Vault::ByteView);

template <class T>
std::optional<T> loadArtifact(const RecordsStore& store, ArtifactKind kind, const Uuid& sessionID,
                              Decoder<T> decode) {
  return store.read([&](Database& database) -> std::optional<T> {
    const auto key = store.lookUpSessionKey(database, sessionID);
    const auto row = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                       {sessionID, TolvaCore::rawValue(kind)});
    if (!row) return std::nullopt;
    return decode(store.vault().open(row->blob("payload"), key,
                                     RecordsStore::sealContext(RecordsStore::artifactContext(sessionID, kind))));
  });
}

template <class T>
std::optional<T> loadTracked(const RecordsStore& store, ArtifactKind kind, Track track, const Uuid& sessionID) {
  return loadArtifact<T>(store, forTrack(track, kind), sessionID, &RecordsStore::decodeTracked<T>);
}

}  // namespace

void RecordsStore::insertArtifact(Database& database, const Uuid& sessionID, ArtifactKind kind, const Bytes& plaintext,
                                  const Vault::SessionKey& key, TolvaCore::Date savedAt) const {
  const auto box = vault_->seal(plaintext, key, sealContext(artifactContext(sessionID, kind)));
  database.execute("INSERT OR REPLACE INTO artifact (session_id, kind, saved_at, payload) VALUES (?, ?, ?, ?)",
                   {sessionID, TolvaCore::rawValue(kind), savedAt, box});
}

void RecordsStore::storeArtifact(Database& database, const Uuid& sessionID, ArtifactKind kind,
                                 const Bytes& plaintext) const {
  const auto key = lookUpSessionKey(database, sessionID);
  insertArtifact(database, sessionID, kind, plaintext, key, TolvaCore::Date::now());
  raiseStage(database, sessionID, stageReachedBy(kind));
}

void RecordsStore::setDuration(const TolvaCore::RecordingManifest& manifest, const Uuid& sessionID) {
  const auto payload = encodePayload(manifest);
  const double seconds = static_cast<double>(manifest.totalTicks()) / 48'000.0;
  write([&](Database& database) {
    storeArtifact(database, sessionID, ArtifactKind::manifest, payload);
    database.execute("UPDATE session SET duration = ? WHERE id = ?", {seconds, sessionID});
  });
}

std::optional<TolvaCore::RecordingManifest> RecordsStore::manifest(const Uuid& sessionID) {
  return loadArtifact<TolvaCore::RecordingManifest>(*this, ArtifactKind::manifest, sessionID,
                                                    &decodePayload<TolvaCore::RecordingManifest>);
}

void RecordsStore::saveTriage(const TolvaCore::TriageReport& report, Track track, const Uuid& sessionID) {
  const auto payload = encodeTracked(report, track);
  write([&](Database& database) { storeArtifact(database, sessionID, forTrack(track, ArtifactKind::triage), payload); });
}

std::optional<TolvaCore::TriageReport> RecordsStore::triage(Track track, const Uuid& sessionID) {
  return loadTracked<TolvaCore::TriageReport>(*this, ArtifactKind::triage, track, sessionID);
}

void RecordsStore::saveConditioningPlan(const TolvaCore::ConditioningPlan& plan, Track track, const Uuid& sessionID) {
  const auto payload = encodeTracked(plan, track);
  write([&](Database& database) {
    storeArtifact(database, sessionID, forTrack(track, ArtifactKind::conditioningPlan), payload);
  });
}

std::optional<TolvaCore::ConditioningPlan> RecordsStore::conditioningPlan(Track track, const Uuid& sessionID) {
  return loadTracked<TolvaCore::ConditioningPlan>(*this, ArtifactKind::conditioningPlan, track, sessionID);
}

void RecordsStore::saveSpeech(const std::vector<TolvaCore::SpeechRegion>& strict,
                              const std::vector<TolvaCore::SpeechRegion>& permissive,
                              const TolvaCore::FrameFeatures& features, Track track, const Uuid& sessionID) {
  const std::pair<ArtifactKind, Bytes> payloads[] = {
      {forTrack(track, ArtifactKind::strictSpeech), encodeTracked(strict, track)},
      {forTrack(track, ArtifactKind::permissiveSpeech), encodeTracked(permissive, track)},
      {forTrack(track, ArtifactKind::frameFeatures), encodeFrameFeatures(features, track)},
  };
  write([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    for (const auto& [kind, payload] : payloads) {
      insertArtifact(database, sessionID, kind, payload, key, TolvaCore::Date::now());
      raiseStage(database, sessionID, stageReachedBy(kind));
    }
  });
}

std::optional<std::vector<TolvaCore::SpeechRegion>> RecordsStore::speechRegions(bool permissive, Track track,
                                                                                const Uuid& sessionID) {
  return loadTracked<std::vector<TolvaCore::SpeechRegion>>(
      *this, permissive ? ArtifactKind::permissiveSpeech : ArtifactKind::strictSpeech, track, sessionID);
}

std::optional<TolvaCore::FrameFeatures> RecordsStore::frameFeatures(Track track, const Uuid& sessionID) {
  return loadArtifact<TolvaCore::FrameFeatures>(*this, forTrack(track, ArtifactKind::frameFeatures), sessionID,
                                                &decodeFrameFeatures);
}

void RecordsStore::saveDiarization(const TolvaCore::Diarization& diarization, Track track, const Uuid& sessionID) {
  const auto payload = encodeTracked(diarization, track);
  write([&](Database& database) {
    storeArtifact(database, sessionID, forTrack(track, ArtifactKind::diarization), payload);
  });
}

std::optional<TolvaCore::Diarization> RecordsStore::diarization(Track track, const Uuid& sessionID) {
  return loadTracked<TolvaCore::Diarization>(*this, ArtifactKind::diarization, track, sessionID);
}

void RecordsStore::clearChunkResults(const TolvaCore::ChunkPlan& plan, Track track, const Uuid& sessionID) {
  const auto payload = encodeTracked(plan, track);
  write([&](Database& database) {
    storeArtifact(database, sessionID, forTrack(track, ArtifactKind::chunkPlan), payload);
    // Negative stored indexes are the microphone track's chunks.
    std::string sql = "DELETE FROM chunk_result WHERE session_id = ?";
    if (track == RecordingTrackRole::microphone) sql += " AND chunk_index < 0";
    if (track == RecordingTrackRole::system) sql += " AND chunk_index >= 0";
    database.execute(sql, {sessionID});
  });
}

std::optional<TolvaCore::ChunkPlan> RecordsStore::chunkPlan(Track track, const Uuid& sessionID) {
  return loadTracked<TolvaCore::ChunkPlan>(*this, ArtifactKind::chunkPlan, track, sessionID);
}

void RecordsStore::saveMachineTranscript(const TolvaCore::MachineTranscript& transcript, const Uuid& sessionID) {
  const auto payload = encodePayload(transcript);
  write([&](Database& database) {
    const auto folderID = sessionFolderID(database, sessionID);
    storeArtifact(database, sessionID, ArtifactKind::machineTranscript, payload);
    AuditDetails details;
    details.modelID = transcript.modelID;
    appendAuditEntry(database,
                     {Uuid::random(), transcript.createdAt, AuditKind::aiDraftProduced, folderID, sessionID, details});
  });
}

std::optional<TolvaCore::MachineTranscript> RecordsStore::machineTranscript(const Uuid& sessionID) {
  return loadArtifact<TolvaCore::MachineTranscript>(*this, ArtifactKind::machineTranscript, sessionID,
                                                    &decodePayload<TolvaCore::MachineTranscript>);
}

}  // namespace tolva::Records
