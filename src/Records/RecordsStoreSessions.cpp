// Session operations of the record store.
#include "Records/AuditDetails.hpp"
#include "Records/RecordsStore.hpp"
#include "Records/SessionDetails.hpp"

#include <algorithm>

namespace tolva::Records {

using TolvaCore::Uuid;

Session RecordsStore::decodeSession(const Row& row, Database& database, FolderKeyCache& cache) const {
  const Uuid id = row.uuid("id");
  const Uuid folderID = row.uuid("folder_id");
  const auto folderKey = cachedFolderKey(database, folderID, cache);
  const auto key = vault_->unwrapSessionKey(Vault::WrappedKey{row.blob("wrapped_key")}, id, folderKey);
  const auto details = openPayload<SessionDetails>(row.blob("details"), key, sessionDetailsContext(id));
  const auto mode = TolvaCore::fromRawValue<TolvaCore::RecordingMode>(row.text("mode"));
  const auto stage = TolvaCore::jobStageFromRaw(row.integer("stage"));
  if (!mode || !stage) throw RecordsError::unreadableRecord();
  return {id,
          folderID,
          row.date("started_at"),
          *mode,
          details.sessionType,
          details.language,
          details.title,
          details.speakers,
          details.isClinicalMaterial,
          details.declaredParticipants,
          details.failedAttempts.value_or(0),
          *stage,
          row.real("duration"),
          row.optionalDate("verified_at"),
          row.optionalDate("audio_destroyed_at"),
          row.date("created_at")};
}

Uuid RecordsStore::sessionFolderID(Database& database, const Uuid& sessionID) const {
  const auto row = database.queryOne("SELECT folder_id FROM session WHERE id = ?", {sessionID});
  if (!row) throw RecordsError::sessionNotFound(sessionID);
  return row->uuid("folder_id");
}

std::vector<Session> RecordsStore::sessionsMatching(Database& database, std::string_view condition,
                                                    const SqlArguments& arguments) const {
  const std::string sql = "SELECT * FROM session WHERE " + std::string(condition) + " ORDER BY started_at DESC, id";
  FolderKeyCache cache;
  std::vector<Session> list;
  for (const auto& row : database.query(sql, arguments)) list.push_back(decodeSession(row, database, cache));
  return list;
}

Vault::SessionKey RecordsStore::lookUpSessionKey(Database& database, const Uuid& sessionID) const {
  const auto row = database.queryOne("SELECT folder_id, wrapped_key FROM session WHERE id = ?", {sessionID});
  if (!row) throw RecordsError::sessionNotFound(sessionID);
  const auto key = folderKey(database, row->uuid("folder_id"));
  return vault_->unwrapSessionKey(Vault::WrappedKey{row->blob("wrapped_key")}, sessionID, key);
}

Session RecordsStore::createSession(const Uuid& folderID, TolvaCore::Date date, TolvaCore::RecordingMode mode,
                                    std::optional<TolvaCore::SessionType> sessionType,
                                    TolvaCore::LanguageCode language, std::string title, bool isClinicalMaterial,
                                    std::optional<std::int64_t> declaredParticipants, Uuid id,
                                    TolvaCore::Date createdAt) {
  Session made;
  made.id = id;
  made.folderID = folderID;
  made.date = date;
  made.mode = mode;
  made.sessionType = sessionType;
  made.language = std::move(language);
  made.title = std::move(title);
  made.isClinicalMaterial = isClinicalMaterial;
  made.declaredParticipants = declaredParticipants;
  made.createdAt = createdAt;
  write([&](Database& database) {
    if (!folder(database, folderID)) throw RecordsError::folderNotFound(folderID);
    const auto folderKey = this->folderKey(database, folderID);
    const auto key = Vault::SessionKey{Vault::SymmetricKey::random()};
    const auto wrapped = vault_->wrapSessionKey(key, id, folderKey);
    const auto details = sealPayload(SessionDetails::of(made), key, sessionDetailsContext(id));
    database.execute(
        "INSERT INTO session (id, folder_id, started_at, mode, stage, duration, created_at, wrapped_key, details)\n"
        "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?)",
        {id, folderID, date, TolvaCore::rawValue(mode), TolvaCore::rawValue(made.stage), createdAt, wrapped.bytes,
         details});
  });
  return made;
}

std::optional<Session> RecordsStore::session(const Uuid& id) {
  return read([&](Database& database) -> std::optional<Session> {
    const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {id});
    if (!row) return std::nullopt;
    FolderKeyCache cache;
    return decodeSession(*row, database, cache);
  });
}

std::vector<Session> RecordsStore::sessions(const Uuid& folderID) {
  return read([&](Database& database) { return sessionsMatching(database, "folder_id = ?", {folderID}); });
}

std::vector<Session> RecordsStore::sessionsToReview() {
  return read([&](Database& database) {
    auto list = sessionsMatching(database, "stage = ? AND verified_at IS NULL",
                                 {TolvaCore::rawValue(TolvaCore::JobStage::readyForReview)});
    std::reverse(list.begin(), list.end());
    return list;
  });
}

void RecordsStore::updateSession(const Session& changed) {
  write([&](Database& database) {
    const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {changed.id});
    if (!row) throw RecordsError::sessionNotFound(changed.id);
    FolderKeyCache cache;
    const auto stored = decodeSession(*row, database, cache);
    auto kept = changed;
    kept.failedAttempts = stored.failedAttempts;
    const auto key = lookUpSessionKey(database, changed.id);
    const auto details = sealPayload(SessionDetails::of(kept), key, sessionDetailsContext(changed.id));
    database.execute("UPDATE session SET started_at = ?, details = ? WHERE id = ?",
                     {changed.date, details, changed.id});
  });
}

void RecordsStore::rewriteFailedAttempts(const Uuid& id, bool clear) {
  write([&](Database& database) {
    const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {id});
    if (!row) throw RecordsError::sessionNotFound(id);
    FolderKeyCache cache;
    auto stored = decodeSession(*row, database, cache);
    stored.failedAttempts = clear ? 0 : stored.failedAttempts + 1;
    const auto key = lookUpSessionKey(database, id);
    const auto details = sealPayload(SessionDetails::of(stored), key, sessionDetailsContext(id));
    database.execute("UPDATE session SET details = ? WHERE id = ?", {details, id});
  });
}

void RecordsStore::countFailedAttempt(const Uuid& id) { rewriteFailedAttempts(id, false); }

void RecordsStore::clearFailedAttempts(const Uuid& id) { rewriteFailedAttempts(id, true); }

void RecordsStore::setStage(TolvaCore::JobStage stage, const Uuid& id) {
  write([&](Database& database) {
    if (database.execute("UPDATE session SET stage = ? WHERE id = ?", {TolvaCore::rawValue(stage), id}) == 0)
      throw RecordsError::sessionNotFound(id);
  });
}

void RecordsStore::verify(const Uuid& id, TolvaCore::Date date) {
  write([&](Database& database) {
    const auto folderID = sessionFolderID(database, id);
    database.execute("UPDATE session SET verified_at = ? WHERE id = ?", {date, id});
    appendAuditEntry(database, {Uuid::random(), date, AuditKind::transcriptVerified, folderID, id, {}});
  });
}

void RecordsStore::unverify(const Uuid& id) {
  write([&](Database& database) {
    if (database.execute("UPDATE session SET verified_at = NULL WHERE id = ?", {id}) == 0)
      throw RecordsError::sessionNotFound(id);
  });
}

std::int64_t RecordsStore::verifiedCount() {
  return read([&](Database& database) -> std::int64_t {
    const auto row = database.queryOne("SELECT COUNT(*) AS n FROM session WHERE verified_at IS NOT NULL");
    return row ? row->integer("n") : 0;
  });
}

Vault::SessionKey RecordsStore::sessionKey(const Uuid& id) {
  return read([&](Database& database) { return lookUpSessionKey(database, id); });
}

}  // namespace tolva::Records
