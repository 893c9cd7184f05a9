// Type steps of the apply pass for recordings and transcripts, and the copy
// of a sound destruction made on another device.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::JobStage;
using TolvaCore::Uuid;

namespace {

// Names from another device become files this device opens and deletes: one
// that is not a single plain component could point anywhere, so the record
// is refused as unreadable before anything of it is written.
void requirePlainFileNames(const RecordingSyncPayload& payload) {
  if (payload.manifest)
    for (const auto& segment :
         RecordsStore::decodePayload<TolvaCore::RecordingManifest>(*payload.manifest).allSegments())
      if (!TolvaCore::isPlainPathComponent(segment.fileName)) throw RecordsError::unreadableRecord();
  if (payload.sound)
    for (const auto& entry : *payload.sound)
      if (!TolvaCore::isPlainPathComponent(entry.part.fileName)) throw RecordsError::unreadableRecord();
}

}  // namespace

Applied RecordsStore::applyRecording(Database& database, const RecordingSyncPayload& payload, ApplyPass& pass) const {
  const auto& id = payload.id;
  if (isTombstoned(database, id) || isTombstoned(database, payload.folderID)) return Applied::refused(id);
  const auto mode = TolvaCore::fromRawValue<TolvaCore::RecordingMode>(payload.mode);
  if (!mode) throw RecordsError::unreadableRecord();
  requirePlainFileNames(payload);
  if (!itemExists(database, {SyncRecordType::folder, payload.folderID})) return Applied::wait(id);

  const auto folderKey = this->folderKey(database, payload.folderID);
  const auto incomingKey = vault_->unwrapSessionKey(Vault::WrappedKey{payload.wrappedKey}, id, folderKey);
  auto details = payload.details;
  const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {id});

  auto keyInUse = incomingKey;
  if (!row) {
    details.failedAttempts = std::nullopt;
    database.execute(
        "INSERT INTO session (id, folder_id, started_at, mode, stage, duration, verified_at, audio_destroyed_at,\n"
        "    created_at, wrapped_key, details, origin_device, sound_state)\n"
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, payload.folderID, payload.startedAt, TolvaCore::rawValue(*mode), std::int64_t{0}, payload.duration,
         payload.verifiedAt, payload.audioDestroyedAt, payload.createdAt, payload.wrappedKey,
         sealPayload(details, incomingKey, sessionDetailsContext(id)), payload.originDevice.value_or(payload.modifiedBy),
         TolvaCore::rawValue(SoundState::inCloud)});
    applySoundParts(database, id, payload.sound, pass);
  } else {
    if (row->text("sound_state") == TolvaCore::rawValue(SoundState::inCloud))
      applySoundParts(database, id, payload.sound, pass);
    if (auto local =
            localChangeWins(database, {SyncRecordType::recording, id}, payload.modifiedAt, payload.modifiedBy, pass))
      return *local;

    FolderKeyCache cache;
    const auto session = decodeSession(*row, database, cache);
    details.failedAttempts =
        session.failedAttempts == 0 ? std::nullopt : std::optional<std::int64_t>(session.failedAttempts);

    const auto destroyedHere = row->optionalDate("audio_destroyed_at");
    auto destroyedAt = payload.audioDestroyedAt;
    if (destroyedHere && !payload.audioDestroyedAt) {
      // The destruction stays: the sound's old key must not come back.
      keyInUse = lookUpSessionKey(database, id);
      destroyedAt = destroyedHere;
      queueChange(database, {SyncRecordType::recording, id}, PendingSyncChange::Change::save, Date::now());
      // The stored key is wrapped under the old folder's key; moved elsewhere,
      // it must open under the new folder's key.
      if (row->uuid("folder_id") != payload.folderID)
        database.execute("UPDATE session SET wrapped_key = ? WHERE id = ?",
                         {vault_->wrapSessionKey(keyInUse, id, folderKey).bytes, id});
    } else if (row->blob("wrapped_key") != payload.wrappedKey) {
      const auto localKey = lookUpSessionKey(database, id);
      if (!(localKey.symmetricKey == incomingKey.symmetricKey))
        pass.outcome.removedFiles.push_back(applyDestroyedAudio(database, id, incomingKey, payload.wrappedKey));
    }

    database.execute(
        "UPDATE session SET folder_id = ?, started_at = ?, duration = ?, verified_at = ?, audio_destroyed_at = ?,\n"
        "    details = ? WHERE id = ?",
        {payload.folderID, payload.startedAt, payload.duration, payload.verifiedAt, destroyedAt,
         sealPayload(details, keyInUse, sessionDetailsContext(id)), id});
    if (!destroyedHere) database.execute("UPDATE session SET wrapped_key = ? WHERE id = ?", {payload.wrappedKey, id});
  }

  // A manifest stored here is never replaced, and none is kept for destroyed sound.
  const auto destroyed =
      database.queryOne("SELECT audio_destroyed_at IS NOT NULL AS destroyed FROM session WHERE id = ?", {id});
  const auto hasManifest = database.queryOne(
      "SELECT EXISTS (SELECT 1 FROM artifact WHERE session_id = ? AND kind = 'manifest') AS present", {id});
  if (payload.manifest && destroyed && destroyed->integer("destroyed") == 0 && hasManifest &&
      hasManifest->integer("present") == 0) {
    insertArtifact(database, id, ArtifactKind::manifest, *payload.manifest, keyInUse, Date::now());
    raiseStage(database, id, JobStage::recorded);
  }
  pass.outcome.changedSessions.insert(id);
  return Applied::done(id);
}

Applied RecordsStore::applyTranscript(Database& database, const TranscriptSyncPayload& payload, ApplyPass& pass) const {
  const auto& id = payload.sessionID;
  if (isTombstoned(database, id)) return Applied::refused(id);
  if (!itemExists(database, {SyncRecordType::recording, id})) return Applied::wait(id);

  const SyncItem item{SyncRecordType::transcript, id};
  const auto seenBefore = database.queryOne("SELECT 1 FROM sync_record WHERE record_name = ?",
                                            {pass.recordKey.recordName(TolvaCore::rawValue(item.type), id)});
  if (seenBefore) {
    if (auto local = localChangeWins(database, item, payload.modifiedAt, payload.modifiedBy, pass)) return *local;
  } else {
    // On its first arrival the transcript made elsewhere wins outright.
    unqueueChange(database, item);
  }

  const auto key = lookUpSessionKey(database, id);
  insertArtifact(database, id, ArtifactKind::machineTranscript, payload.transcript, key, Date::now());
  raiseStage(database, id, JobStage::merged);
  if (payload.quality) {
    insertArtifact(database, id, ArtifactKind::triage, *payload.quality, key, Date::now());
    raiseStage(database, id, JobStage::triaged);
  }
  database.execute("DELETE FROM chunk_result WHERE session_id = ?", {id});
  database.execute("UPDATE session SET transcribe_here = 0 WHERE id = ?", {id});
  raiseStage(database, id, JobStage::readyForReview);
  pass.outcome.changedSessions.insert(id);
  return Applied::done(id);
}

SessionFiles RecordsStore::applyDestroyedAudio(Database& database, const Uuid& id, const Vault::SessionKey& newKey,
                                               const Bytes& newWrappedKey) const {
  const auto oldKey = lookUpSessionKey(database, id);
  // Gathered before anything goes; names that are not plain fail here.
  auto files = collectSessionFiles(database, id, oldKey);

  dropSoundKeepingText(database, id, oldKey, newKey);
  database.execute("UPDATE session SET wrapped_key = ? WHERE id = ?", {newWrappedKey, id});
  return files;
}

}  // namespace tolva::Records
