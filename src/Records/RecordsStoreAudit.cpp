// The audit log and the operations that destroy library content. Each
// destructive operation writes its entry in its own transaction, so the
// change is never stored without its entry or the entry without the change.
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

void RecordsStore::appendAuditEntry(Database& database, const AuditEntry& entry) const {
  const auto payload = entry.folderID
                           ? sealPayload(entry.details, folderKey(database, *entry.folderID), auditContext(entry.id))
                           : sealPayload(entry.details, deviceKey(), auditContext(entry.id));
  database.execute("INSERT INTO audit (id, at, kind, folder_id, session_id, payload) VALUES (?, ?, ?, ?, ?, ?)",
                   {entry.id, entry.date, TolvaCore::rawValue(entry.kind), entry.folderID, entry.sessionID, payload});
}

AuditEntry RecordsStore::addAuditEntry(AuditKind kind, std::optional<Uuid> folderID, std::optional<Uuid> sessionID,
                                       const AuditDetails& details, TolvaCore::Date date) {
  return write([&](Database& database) {
    AuditEntry entry{Uuid::random(), date, kind, folderID, sessionID, details};
    if (!entry.folderID && entry.sessionID) entry.folderID = sessionFolderID(database, *entry.sessionID);
    appendAuditEntry(database, entry);
    return entry;
  });
}

std::vector<AuditEntry> RecordsStore::auditEntries(const AuditScope& scope) {
  return read([&](Database& database) {
    std::vector<Row> rows;
    switch (scope.kind) {
      case AuditScope::Kind::everything: rows = database.query("SELECT * FROM audit ORDER BY at, rowid"); break;
      case AuditScope::Kind::device:
        rows = database.query("SELECT * FROM audit WHERE folder_id IS NULL ORDER BY at, rowid");
        break;
      case AuditScope::Kind::folder:
        rows = database.query("SELECT * FROM audit WHERE folder_id = ? ORDER BY at, rowid", {scope.id});
        break;
      case AuditScope::Kind::session:
        rows = database.query("SELECT * FROM audit WHERE session_id = ? ORDER BY at, rowid", {scope.id});
        break;
    }
    FolderKeyCache cache;
    std::vector<AuditEntry> entries;
    for (const auto& row : rows) {
      const Uuid id = row.uuid("id");
      const auto folderID = row.optionalUuid("folder_id");
      const auto kind = TolvaCore::fromRawValue<AuditKind>(row.text("kind"));
      if (!kind) throw RecordsError::unreadableRecord();
      const auto details =
          folderID ? openPayload<AuditDetails>(row.blob("payload"), cachedFolderKey(database, *folderID, cache),
                                               auditContext(id))
                   : openPayload<AuditDetails>(row.blob("payload"), deviceKey(), auditContext(id));
      entries.push_back({id, row.date("at"), *kind, folderID, row.optionalUuid("session_id"), details});
    }
    return entries;
  });
}

SessionFiles RecordsStore::deleteSession(const Uuid& id, TolvaCore::Date date) {
  return write([&](Database& database) {
    const auto folderID = sessionFolderID(database, id);
    auto files = removeSession(database, id);
    appendAuditEntry(database, {Uuid::random(), date, AuditKind::sessionDeleted, folderID, id, {}});
    return files;
  });
}

std::vector<SessionFiles> RecordsStore::deleteFolder(const Uuid& id, TolvaCore::Date date) {
  return write([&](Database& database) {
    // Only proves the folder is there and its key opens.
    folderKey(database, id);
    const auto sessionRows = database.query("SELECT id FROM session WHERE folder_id = ?", {id});
    std::vector<SessionFiles> kept;
    for (const auto& row : sessionRows) {
      auto files = removeSession(database, row.uuid("id"));
      if (!files.isEmpty()) kept.push_back(std::move(files));
    }
    database.execute("DELETE FROM audit WHERE folder_id = ?", {id});
    database.execute("DELETE FROM folder WHERE id = ?", {id});
    AuditDetails details;
    details.affectedSessions = static_cast<std::int64_t>(sessionRows.size());
    details.deletedFolderID = id;
    appendAuditEntry(database, {Uuid::random(), date, AuditKind::folderDeleted, std::nullopt, std::nullopt, details});
    return kept;
  });
}

SessionFiles RecordsStore::destroyAudio(const Uuid& id, TolvaCore::Date date) {
  return write([&](Database& database) {
    const auto folderID = sessionFolderID(database, id);
    const auto folderKey = this->folderKey(database, folderID);
    const auto oldKey = lookUpSessionKey(database, id);
    auto files = collectSessionFiles(database, id, oldKey);

    const auto newKey = Vault::SessionKey{Vault::SymmetricKey::random()};
    const auto wrapped = vault_->wrapSessionKey(newKey, id, folderKey);
    const auto detailsRow = database.queryOne("SELECT details FROM session WHERE id = ?", {id});
    if (!detailsRow) throw RecordsError::sessionNotFound(id);
    const auto associated = sealContext(sessionDetailsContext(id));
    const auto details = vault_->seal(vault_->open(detailsRow->blob("details"), oldKey, associated), newKey, associated);
    database.execute("UPDATE session SET wrapped_key = ?, details = ?, audio_destroyed_at = ? WHERE id = ?",
                     {wrapped.bytes, details, date, id});

    dropSoundKeepingText(database, id, oldKey, newKey);
    appendAuditEntry(database, {Uuid::random(), date, AuditKind::audioDestroyed, folderID, id, {}});
    return files;
  });
}

void RecordsStore::dropSoundKeepingText(Database& database, const Uuid& id, const Vault::SessionKey& oldKey,
                                        const Vault::SessionKey& newKey) const {
  constexpr ArtifactKind keptKinds[] = {ArtifactKind::machineTranscript, ArtifactKind::divisionUndo};
  database.execute("DELETE FROM artifact WHERE session_id = ? AND kind NOT IN (?, ?)",
                   {id, TolvaCore::rawValue(keptKinds[0]), TolvaCore::rawValue(keptKinds[1])});
  database.execute("DELETE FROM chunk_result WHERE session_id = ?", {id});
  database.execute("DELETE FROM session_file WHERE session_id = ?", {id});
  database.execute("DELETE FROM sound_part WHERE session_id = ?", {id});
  database.execute("UPDATE session SET sound_state = ? WHERE id = ? AND sound_state <> ?",
                   {TolvaCore::rawValue(SoundState::here), id, TolvaCore::rawValue(SoundState::inCloud)});

  // Resealing moves the same plaintext bytes under the new key; nothing is
  // decoded and written again.
  const auto reseal = [&](const Bytes& box, const std::vector<std::string>& context) {
    const auto associated = sealContext(context);
    return vault_->seal(vault_->open(box, oldKey, associated), newKey, associated);
  };
  for (const auto kind : keptKinds) {
    const auto row = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                       {id, TolvaCore::rawValue(kind)});
    if (!row) continue;
    database.execute("UPDATE artifact SET payload = ? WHERE session_id = ? AND kind = ?",
                     {reseal(row->blob("payload"), artifactContext(id, kind)), id, TolvaCore::rawValue(kind)});
  }
  for (const auto& row : database.query("SELECT id, seq, payload FROM edit WHERE session_id = ?", {id})) {
    const Uuid editID = row.uuid("id");
    database.execute("UPDATE edit SET payload = ? WHERE id = ?",
                     {reseal(row.blob("payload"), editContext(id, editID, row.integer("seq"))), editID});
  }
}

}  // namespace tolva::Records
