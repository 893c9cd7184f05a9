// The queue of pending outgoing changes and the sync record bookkeeping.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncSchema.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;
using SyncColumns::answer;

namespace {

// Priority first, so deletion markers go before what they bury; text that
// names no type sorts last.
const std::string& outboxStatement() {
  static const std::string statement = [] {
    std::string text = "SELECT * FROM sync_pending\nORDER BY CASE record_type";
    for (const auto type : TolvaCore::allCases<SyncRecordType>())
      text += " WHEN '" + std::string(TolvaCore::rawValue(type)) + "' THEN " + std::to_string(priority(type));
    return text + " ELSE 99 END, changed_at, item_id\n";
  }();
  return statement;
}

std::string_view existenceQuery(SyncRecordType type) {
  switch (type) {
    case SyncRecordType::folder: return "SELECT 1 FROM folder WHERE id = ?";
    case SyncRecordType::recording: return "SELECT 1 FROM session WHERE id = ?";
    case SyncRecordType::transcript:
      return "SELECT 1 FROM artifact WHERE session_id = ? AND kind = 'machineTranscript'";
    case SyncRecordType::edit: return "SELECT 1 FROM edit WHERE id = ?";
    case SyncRecordType::logEntry: return "SELECT 1 FROM audit WHERE id = ?";
    case SyncRecordType::tombstone: return "SELECT 1 FROM tombstone WHERE id = ?";
    case SyncRecordType::profile:
    case SyncRecordType::device: break;
  }
  return {};
}

}  // namespace

// --- pending changes ----------------------------------------------------------

void RecordsStore::queueChange(Database& database, const SyncItem& item, PendingSyncChange::Change change,
                               Date date) const {
  database.execute(
      "INSERT OR REPLACE INTO sync_pending (record_type, item_id, change, changed_at) VALUES (?, ?, ?, ?)",
      {TolvaCore::rawValue(item.type), item.id, TolvaCore::rawValue(change), date});
}

void RecordsStore::unqueueChange(Database& database, const SyncItem& item) const {
  database.execute("DELETE FROM sync_pending WHERE record_type = ? AND item_id = ?",
                   {TolvaCore::rawValue(item.type), item.id});
}

bool RecordsStore::itemExists(Database& database, const SyncItem& item) const {
  const auto query = existenceQuery(item.type);
  if (query.empty()) return true;
  return answer(database, "SELECT EXISTS (" + std::string(query) + ")", {item.id}) != 0;
}

std::vector<PendingSyncChange> RecordsStore::pendingChanges(Database& database,
                                                             std::optional<std::int64_t> limit) const {
  std::string sql = outboxStatement();
  if (limit) sql += "LIMIT " + std::to_string(*limit);
  std::vector<PendingSyncChange> changes;
  for (const auto& row : database.query(sql)) {
    const auto type = TolvaCore::fromRawValue<SyncRecordType>(row.text("record_type"));
    const auto change = TolvaCore::fromRawValue<PendingSyncChange::Change>(row.text("change"));
    // A row this build cannot name stays for a build that can.
    if (!type || !change) continue;
    changes.push_back({{*type, SyncColumns::uuid(row.value("item_id"))}, *change, row.date("changed_at")});
  }
  return changes;
}

void RecordsStore::queueChange(const SyncItem& item, PendingSyncChange::Change change, Date date) {
  write([&](Database& database) { queueChange(database, item, change, date); });
}

std::int64_t RecordsStore::pendingChangeCount() {
  return read([&](Database& database) { return answer(database, "SELECT COUNT(*) FROM sync_pending"); });
}

std::vector<PendingSyncChange> RecordsStore::pendingChanges(std::optional<std::int64_t> limit) {
  return read([&](Database& database) { return pendingChanges(database, limit); });
}

// --- sync records -------------------------------------------------------------

void RecordsStore::saveRecordState(Database& database, const SealedSyncRecord& record,
                                   const std::optional<Uuid>& item, bool held) const {
  database.execute(
      "INSERT INTO sync_record (record_name, record_type, item_id, system_fields, version, held, byte_count)\n"
      "VALUES (?, ?, ?, ?, ?, ?, ?)\n"
      "ON CONFLICT (record_name) DO UPDATE SET\n"
      "    item_id = COALESCE(excluded.item_id, item_id),\n"
      "    system_fields = COALESCE(excluded.system_fields, system_fields),\n"
      "    version = excluded.version, held = excluded.held, byte_count = excluded.byte_count",
      {record.name, TolvaCore::rawValue(record.type), item, record.systemFields, record.version,
       held ? SqlArgument(record.payload) : SqlArgument(nullptr), static_cast<std::int64_t>(record.payload.size())});
}

bool RecordsStore::isTombstoned(Database& database, const std::optional<Uuid>& id) const {
  if (!id) return false;
  return answer(database, "SELECT EXISTS (SELECT 1 FROM tombstone WHERE id = ?)", {*id}) != 0;
}

NewerVersionHoldings RecordsStore::newerVersionHoldings() {
  return read([&](Database& database) {
    const auto held = [&](std::string_view type) {
      return answer(database,
                    "SELECT COUNT(*) FROM sync_record WHERE held IS NOT NULL AND version > ? AND record_type = ?",
                    {SyncSchema::version, type});
    };
    return NewerVersionHoldings{held("Recording"), held("Folder")};
  });
}

std::int64_t RecordsStore::cloudByteCounts() {
  return read([&](Database& database) -> std::int64_t {
    if (!isSyncEnabled(database)) return 0;
    return answer(database, "SELECT COALESCE(SUM(byte_count), 0) FROM sync_record WHERE system_fields IS NOT NULL") +
           answer(database, "SELECT COALESCE(SUM(byte_count), 0) FROM sound_part WHERE in_cloud");
  });
}

std::set<Uuid> RecordsStore::tombstoneIDs() {
  return read([&](Database& database) {
    std::set<Uuid> ids;
    for (const auto& row : database.query("SELECT id FROM tombstone")) ids.insert(SyncColumns::uuid(row.value("id")));
    return ids;
  });
}

SoundState RecordsStore::soundState(const Uuid& sessionID) {
  return read([&](Database& database) {
    const auto row = database.queryOne("SELECT sound_state FROM session WHERE id = ?", {sessionID});
    if (!row) throw RecordsError::sessionNotFound(sessionID);
    return TolvaCore::fromRawValue<SoundState>(row->text("sound_state")).value_or(SoundState::here);
  });
}

void RecordsStore::setSoundState(SoundState state, const Uuid& sessionID) {
  write([&](Database& database) {
    if (database.execute("UPDATE session SET sound_state = ? WHERE id = ?", {TolvaCore::rawValue(state), sessionID}) == 0)
      throw RecordsError::sessionNotFound(sessionID);
  });
}

std::optional<Uuid> RecordsStore::originDevice(const Uuid& sessionID) {
  return read([&](Database& database) -> std::optional<Uuid> {
    const auto row = database.queryOne("SELECT origin_device FROM session WHERE id = ?", {sessionID});
    if (!row || row->isNull("origin_device")) return std::nullopt;
    return SyncColumns::uuid(row->value("origin_device"));
  });
}

}  // namespace tolva::Records
