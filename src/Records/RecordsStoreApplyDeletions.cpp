// Records deleted in the cloud, and tombstones of folders and recordings
// deleted on another device.
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

// A missing session counts as not here.
bool soundIsHere(Database& database, const Uuid& sessionID) {
  const auto row = database.queryOne("SELECT sound_state FROM session WHERE id = ?", {sessionID});
  return row && row->text("sound_state") != TolvaCore::rawValue(SoundState::inCloud);
}

}  // namespace

void RecordsStore::applyDeletion(Database& database, const SyncRecordReference& deletion, ApplyPass& pass) const {
  const auto row = database.queryOne("SELECT item_id FROM sync_record WHERE record_name = ?", {deletion.name});
  database.execute("DELETE FROM sync_record WHERE record_name = ?", {deletion.name});
  if (!row || row->isNull("item_id")) return;
  const auto item = row->uuid("item_id");
  const auto queueSave = [&](SyncRecordType type) {
    queueChange(database, {type, item}, PendingSyncChange::Change::save, Date::now());
  };

  switch (deletion.type) {
    case SyncRecordType::folder:
    case SyncRecordType::logEntry:
    case SyncRecordType::profile:
    case SyncRecordType::tombstone:
      return;
    case SyncRecordType::device: {
      auto devices = readDevices(database);
      std::erase_if(devices, [&](const SyncDevice& device) { return device.id == item; });
      writeDevices(database, devices);
      return;
    }
    case SyncRecordType::transcript:
      if (!isTombstoned(database, item) && itemExists(database, {SyncRecordType::transcript, item}) &&
          soundIsHere(database, item))
        queueSave(SyncRecordType::transcript);
      return;
    case SyncRecordType::edit: {
      const auto edit = database.queryOne("SELECT session_id FROM edit WHERE id = ?", {item});
      if (!edit) return;
      const auto sessionID = edit->uuid("session_id");
      if (!isTombstoned(database, sessionID) && soundIsHere(database, sessionID)) queueSave(SyncRecordType::edit);
      return;
    }
    case SyncRecordType::recording:
      break;
  }

  // A recording still here whose cloud copy went is sent again, and from
  // now on kept as clinical material so that nothing removes it unasked.
  if (isTombstoned(database, item)) return;
  const auto sessionRow = database.queryOne("SELECT * FROM session WHERE id = ?", {item});
  if (!sessionRow) return;
  FolderKeyCache cache;
  const auto session = decodeSession(*sessionRow, database, cache);
  if (!session.isClinicalMaterial) {
    auto details = SessionDetails::of(session);
    details.isClinicalMaterial = true;
    writeSessionDetails(database, item, lookUpSessionKey(database, item), details);
  }
  database.execute("UPDATE sound_part SET in_cloud = 0 WHERE session_id = ?", {item});
  if (soundIsHere(database, item)) {
    database.execute(
        "UPDATE session SET sound_state = ? WHERE id = ? AND sound_state = ?\n"
        "  AND EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id)",
        {TolvaCore::rawValue(SoundState::waiting), item, TolvaCore::rawValue(SoundState::here)});
    queueSave(SyncRecordType::recording);
  }
  pass.outcome.changedSessions.insert(item);
}

Applied RecordsStore::applyTombstone(Database& database, const TombstoneSyncPayload& payload, ApplyPass& pass) const {
  const auto& id = payload.id;
  database.execute("INSERT OR REPLACE INTO tombstone (id, kind, deleted_at) VALUES (?, ?, ?)",
                   {id, payload.kind, payload.deletedAt});
  const auto drop = [&](const Uuid& sessionID) {
    pass.outcome.removedFiles.push_back(removeSession(database, sessionID));
    pass.outcome.changedSessions.insert(sessionID);
  };

  // A tombstone outranks local changes: no times are compared.
  if (payload.kind == "folder") {
    if (itemExists(database, {SyncRecordType::folder, id})) {
      for (const auto& row : database.query("SELECT id FROM session WHERE folder_id = ?", {id})) drop(row.uuid("id"));
      database.execute("DELETE FROM audit WHERE folder_id = ?", {id});
      database.execute("DELETE FROM folder WHERE id = ?", {id});
    }
    unqueueChange(database, {SyncRecordType::folder, id});
  } else {
    if (itemExists(database, {SyncRecordType::recording, id})) drop(id);
    unqueueChange(database, {SyncRecordType::recording, id});
    unqueueChange(database, {SyncRecordType::transcript, id});
  }
  return Applied::done(id);
}

}  // namespace tolva::Records
