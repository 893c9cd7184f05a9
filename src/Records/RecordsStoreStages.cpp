// A session's processing stage and the folder its key is wrapped under.
#include "Records/ArtifactStage.hpp"
#include "Records/RecordsStore.hpp"

#include <algorithm>

namespace tolva::Records {

using TolvaCore::JobStage;
using TolvaCore::Uuid;

void RecordsStore::raiseStage(Database& database, const Uuid& sessionID, JobStage stage) const {
  database.execute("UPDATE session SET stage = MAX(stage, ?) WHERE id = ?", {TolvaCore::rawValue(stage), sessionID});
}

void RecordsStore::resetStage(JobStage target, const Uuid& sessionID) {
  write([&](Database& database) {
    sessionFolderID(database, sessionID);
    for (const auto kind : TolvaCore::allCases<ArtifactKind>()) {
      if (!isRedoneFrom(kind, target)) continue;
      database.execute("DELETE FROM artifact WHERE session_id = ? AND kind = ?",
                       {sessionID, TolvaCore::rawValue(kind)});
    }
    if (target <= JobStage::recognizing) database.execute("DELETE FROM chunk_result WHERE session_id = ?", {sessionID});
    const std::int64_t lowered = std::max<std::int64_t>(TolvaCore::rawValue(target) - 1, 0);
    database.execute("UPDATE session SET stage = MIN(stage, ?) WHERE id = ?", {lowered, sessionID});
  });
}

Session RecordsStore::moveSession(const Uuid& sessionID, const Uuid& folderID) {
  return write([&](Database& database) {
    if (sessionFolderID(database, sessionID) != folderID) {
      const auto key = lookUpSessionKey(database, sessionID);
      const auto newKey = folderKey(database, folderID);
      const auto wrapped = vault_->wrapSessionKey(key, sessionID, newKey);
      database.execute("UPDATE session SET folder_id = ?, wrapped_key = ? WHERE id = ?",
                       {folderID, wrapped.bytes, sessionID});
    }
    const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {sessionID});
    if (!row) throw RecordsError::sessionNotFound(sessionID);
    FolderKeyCache cache;
    return decodeSession(*row, database, cache);
  });
}

}  // namespace tolva::Records
