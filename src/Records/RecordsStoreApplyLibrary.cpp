// Type steps of the apply pass for folders, edits, log entries, the owner
// profile and devices, the renumbering of merged edit logs, and the sound
// parts an incoming recording lists.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncSchema.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

Applied RecordsStore::applyFolder(Database& database, const FolderSyncPayload& payload, ApplyPass& pass) const {
  if (isTombstoned(database, payload.id)) return Applied::refused(payload.id);
  const auto kind = TolvaCore::fromRawValue<TolvaCore::FolderKind>(payload.kind);
  if (!kind) throw RecordsError::unreadableRecord();

  if (itemExists(database, {SyncRecordType::folder, payload.id})) {
    if (auto local = localChangeWins(database, {SyncRecordType::folder, payload.id}, payload.modifiedAt,
                                     payload.modifiedBy, pass))
      return *local;
    const auto details =
        sealPayload(payload.details, folderKey(database, payload.id), folderDetailsContext(payload.id));
    database.execute("UPDATE folder SET details = ?, library_wrapped_key = ? WHERE id = ?",
                     {details, payload.libraryWrappedKey, payload.id});
    return Applied::done(payload.id);
  }

  const auto libraryKey = pass.libraryKey();
  if (!libraryKey) return Applied::wait(payload.id);
  const auto key = libraryKey->unwrapFolderKey(payload.libraryWrappedKey, payload.id);
  const auto wrapped = vault_->wrapFolderKey(key, payload.id);
  const auto details = sealPayload(payload.details, key, folderDetailsContext(payload.id));
  database.execute(
      "INSERT INTO folder (id, kind, created_at, wrapped_key, details, library_wrapped_key) VALUES (?, ?, ?, ?, ?, ?)",
      {payload.id, TolvaCore::rawValue(*kind), payload.createdAt, wrapped.bytes, details, payload.libraryWrappedKey});
  return Applied::done(payload.id);
}

Applied RecordsStore::applyEdit(Database& database, const EditSyncPayload& payload, ApplyPass& pass) const {
  const auto& editID = payload.edit.id;
  if (isTombstoned(database, payload.sessionID)) return Applied::refused(editID);
  if (!itemExists(database, {SyncRecordType::recording, payload.sessionID})) return Applied::wait(editID);
  // Edits never change once made: a known one is only no longer ours to send.
  if (itemExists(database, {SyncRecordType::edit, editID})) {
    unqueueChange(database, {SyncRecordType::edit, editID});
    return Applied::done(editID);
  }

  const auto key = lookUpSessionKey(database, payload.sessionID);
  const auto last = database.queryOne("SELECT MAX(seq) AS last FROM edit WHERE session_id = ?", {payload.sessionID});
  const std::int64_t sequence = (last && !last->isNull("last") ? last->integer("last") : 0) + 1;
  auto edit = payload.edit;
  edit.sequence = sequence;
  database.execute("INSERT INTO edit (id, session_id, seq, at, device_id, seen, payload) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {editID, payload.sessionID, sequence, payload.at, payload.device, payload.seen,
                    sealPayload(edit, key, editContext(payload.sessionID, editID, sequence))});
  pass.sessionsWithNewEdits.insert(payload.sessionID);
  pass.outcome.changedSessions.insert(payload.sessionID);
  return Applied::done(editID);
}

void RecordsStore::renumberEdits(Database& database, const Uuid& sessionID) const {
  if (!itemExists(database, {SyncRecordType::recording, sessionID})) return;
  const auto key = lookUpSessionKey(database, sessionID);
  // Every device orders a merged log alike: by time, then device, then id.
  const auto rows =
      database.query("SELECT id, seq, payload FROM edit WHERE session_id = ? ORDER BY at, device_id, id", {sessionID});
  std::int64_t sequence = 0;
  for (const auto& row : rows) {
    ++sequence;
    const auto seq = row.integer("seq");
    if (seq == sequence) continue;
    const auto id = row.uuid("id");
    auto edit = openPayload<TranscriptEdit>(row.blob("payload"), key, editContext(sessionID, id, seq));
    edit.id = id;
    edit.sequence = sequence;
    database.execute("UPDATE edit SET seq = ?, payload = ? WHERE id = ?",
                     {sequence, sealPayload(edit, key, editContext(sessionID, id, sequence)), id});
  }
}

Applied RecordsStore::applyLogEntry(Database& database, const LogEntrySyncPayload& payload) const {
  const auto kind = TolvaCore::fromRawValue<AuditKind>(payload.kind);
  if (!kind) throw RecordsError::unreadableRecord();
  if (itemExists(database, {SyncRecordType::logEntry, payload.id})) return Applied::done(payload.id);
  if (payload.folderID) {
    if (isTombstoned(database, payload.folderID)) return Applied::refused(payload.id);
    if (!itemExists(database, {SyncRecordType::folder, *payload.folderID})) return Applied::wait(payload.id);
  }
  appendAuditEntry(database, {payload.id, payload.at, *kind, payload.folderID, payload.sessionID, payload.details});
  return Applied::done(payload.id);
}

Applied RecordsStore::applyProfile(Database& database, const ProfileSyncPayload& payload, ApplyPass& pass) const {
  const auto item = SyncItem::profile();
  if (auto local = localChangeWins(database, item, payload.modifiedAt, payload.modifiedBy, pass)) return *local;

  auto profile = readOwnerProfile(database);
  profile.voiceEmbedding = payload.voiceEmbedding;
  profile.enrolledAt = payload.enrolledAt;
  profile.settings.defaultLanguage = payload.defaultLanguage;
  profile.settings.lastMinimizationReviewAt = payload.lastMinimizationReviewAt;
  // Device-only settings stay as this device has them; auto-lock is untouched.
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : payload.values)
    if (!SyncScope::deviceOnlyKeys().contains(key)) values.emplace(key, value);
  for (const auto& key : SyncScope::deviceOnlyKeys())
    if (const auto own = profile.settings.values.find(key); own != profile.settings.values.end())
      values.emplace(key, own->second);
  profile.settings.values = std::move(values);
  writeOwnerProfile(database, profile);
  return Applied::done(item.id);
}

Applied RecordsStore::applyDevice(Database& database, const SyncDevice& device, ApplyPass& pass) const {
  // Only this device speaks for itself.
  if (device.id == pass.device) return Applied::done(device.id);
  auto devices = readDevices(database);
  std::erase_if(devices, [&](const SyncDevice& entry) { return entry.id == device.id; });
  devices.push_back(device);
  writeDevices(database, devices);
  return Applied::done(device.id);
}

void RecordsStore::applySoundParts(Database& database, const Uuid& sessionID,
                                   const std::optional<std::vector<SoundPartPayload>>& parts,
                                   const ApplyPass& pass) const {
  if (!parts || parts->empty()) {
    database.execute("DELETE FROM sound_part WHERE session_id = ?", {sessionID});
    return;
  }
  for (const auto& entry : *parts) {
    const auto& part = entry.part;
    database.execute(
        "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, here, "
        "in_cloud)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)\n"
        "ON CONFLICT (session_id, part_index) DO UPDATE SET in_cloud = MAX(in_cloud, excluded.in_cloud)",
        {sessionID, part.index, soundPartRecordName(pass.recordKey, sessionID, part.index), part.fileName,
         part.startTick, part.byteCount, part.digest, false, entry.uploaded});
  }
}

}  // namespace tolva::Records
