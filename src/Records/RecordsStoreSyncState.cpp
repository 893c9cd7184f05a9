// The sync state table and the switches that change the sync bookkeeping as
// a whole.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncError.hpp"

#include <charconv>
#include <cstdio>

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

const Bytes& recordKeyContext() {
  static const Bytes context = RecordsStore::sealContext({"sync.recordKey"});
  return context;
}

// The shortest text that reads back as the same double; whole numbers keep ".0".
std::string shortestDecimal(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::optional<double> parseDecimal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// --- single values ----------------------------------------------------------

std::optional<Bytes> RecordsStore::stateValue(Database& database, std::string_view key) const {
  const auto row = database.queryOne("SELECT value FROM sync_state WHERE key = ?", {key});
  if (!row || row->isNull("value")) return std::nullopt;
  const auto& value = row->value("value");
  if (const auto* text = std::get_if<std::string>(&value)) return Bytes(text->begin(), text->end());
  return row->blob("value");
}

void RecordsStore::setStateValue(Database& database, std::string_view key, const std::optional<Bytes>& value) const {
  if (value)
    database.execute("INSERT OR REPLACE INTO sync_state (key, value) VALUES (?, ?)", {key, *value});
  else
    database.execute("DELETE FROM sync_state WHERE key = ?", {key});
}

Uuid RecordsStore::deviceID(Database& database) const {
  const auto row = database.queryOne("SELECT value FROM sync_state WHERE key = 'device'");
  if (!row) throw RecordsError::unreadableRecord();
  return SyncColumns::uuid(row->value("value"));
}

bool RecordsStore::isSyncEnabled(Database& database) const {
  return database.queryOne("SELECT 1 FROM sync_state WHERE key = 'enabled'").has_value();
}

Vault::RecordKey RecordsStore::storedRecordKey(Database& database) const {
  const auto sealed = stateValue(database, "record_key");
  if (!sealed) throw SyncError::notEnabled();
  return Vault::RecordKey::fromData(vault_->open(*sealed, deviceKey(), recordKeyContext()));
}

Uuid RecordsStore::deviceID() {
  return read([&](Database& database) { return deviceID(database); });
}

bool RecordsStore::isSyncEnabled() {
  return read([&](Database& database) { return isSyncEnabled(database); });
}

std::optional<Bytes> RecordsStore::engineState() {
  return read([&](Database& database) { return stateValue(database, "engine"); });
}

void RecordsStore::saveEngineState(const std::optional<Bytes>& state) {
  write([&](Database& database) { setStateValue(database, "engine", state); });
}

std::optional<Bytes> RecordsStore::accountFingerprint() {
  return read([&](Database& database) { return stateValue(database, "account"); });
}

void RecordsStore::saveAccountFingerprint(const std::optional<Bytes>& fingerprint) {
  write([&](Database& database) { setStateValue(database, "account", fingerprint); });
}

std::optional<Date> RecordsStore::zoneDeletedAt() {
  const auto value = read([&](Database& database) { return stateValue(database, "zone_deleted"); });
  if (!value) return std::nullopt;
  const auto seconds = parseDecimal(std::string_view(reinterpret_cast<const char*>(value->data()), value->size()));
  if (!seconds) return std::nullopt;
  return Date{*seconds};
}

void RecordsStore::setZoneDeleted(const std::optional<Date>& date) {
  write([&](Database& database) {
    std::optional<Bytes> value;
    if (date) {
      const auto text = shortestDecimal(date->secondsSinceReferenceDate);
      value = Bytes(text.begin(), text.end());
    }
    setStateValue(database, "zone_deleted", value);
  });
}

// --- switches -----------------------------------------------------------------

void RecordsStore::queueEverything(Database& database, Date date) const {
  constexpr std::pair<std::string_view, std::string_view> sources[] = {
      {"Folder", "SELECT id FROM folder"},
      {"Recording", "SELECT id FROM session"},
      {"Transcript", "SELECT session_id AS id FROM artifact WHERE kind = 'machineTranscript'"},
      {"Edit", "SELECT id FROM edit"},
      {"LogEntry", "SELECT id FROM audit"},
      {"Tombstone", "SELECT id FROM tombstone"},
  };
  for (const auto& [type, source] : sources)
    database.execute("INSERT OR REPLACE INTO sync_pending (record_type, item_id, change, changed_at)\n"
                     "SELECT ?, id, 'save', ? FROM (" + std::string(source) + ")",
                     {type, date});
  if (const auto profile = database.queryOne("SELECT updated_at FROM owner_profile WHERE id = 1"))
    queueChange(database, SyncItem::profile(), PendingSyncChange::Change::save, profile->date("updated_at"));
  const Uuid device = deviceID(database);
  for (const auto& entry : readDevices(database))
    if (entry.id == device) {
      queueChange(database, {SyncRecordType::device, device}, PendingSyncChange::Change::save, date);
      break;
    }
}

void RecordsStore::enableSync(const Vault::LibraryKey& libraryKey, Date date, bool joining) {
  write([&](Database& database) {
    const auto keyBytes = libraryKey.recordKey().data();
    setStateValue(database, "record_key", vault_->seal(keyBytes, deviceKey(), recordKeyContext()));
    setStateValue(database, "enabled", Bytes{0x01});
    queueEverything(database, date);
    // A device joining an existing library takes the owner profile from the cloud.
    if (joining) unqueueChange(database, SyncItem::profile());
  });
}

void RecordsStore::resetSyncSteps(Database& database) const {
  // "enabled" goes first, so the triggers stay quiet for the rest.
  database.execute("DELETE FROM sync_state WHERE key NOT IN ('device', 'zone_deleted')");
  database.execute("DELETE FROM sync_pending");
  database.execute("DELETE FROM sync_record");
  database.execute("DELETE FROM tombstone");
  database.execute("UPDATE folder SET library_wrapped_key = NULL");
  database.execute("DELETE FROM sound_part");
  database.execute("DELETE FROM sound_removal");
  database.execute("UPDATE session SET sound_state = ?, transcribe_here = 0 WHERE sound_state <> ?",
                   {"here", "inCloud"});
}

void RecordsStore::resetSync() {
  write([&](Database& database) { resetSyncSteps(database); });
}

void RecordsStore::forgetCloudState(Date date) {
  write([&](Database& database) {
    if (!isSyncEnabled(database)) throw SyncError::notEnabled();
    database.execute("DELETE FROM sync_record");
    database.execute("DELETE FROM sync_state WHERE key = 'engine'");
    queueEverything(database, date);
    database.execute("UPDATE sound_part SET in_cloud = 0");
    database.execute("DELETE FROM sound_removal");
    database.execute(
        "UPDATE session SET sound_state = ? WHERE sound_state = ?\n"
        "  AND EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id)",
        {"waiting", "here"});
  });
}

void RecordsStore::eraseLibrary() {
  write([&](Database& database) {
    // Sync is off from here on, so nothing below is queued or tombstoned.
    database.execute("DELETE FROM sync_state WHERE key <> 'device'");
    database.execute("DELETE FROM folder");
    for (const char* table : {"audit", "owner_profile", "sync_pending", "sync_record", "tombstone", "sound_removal"})
      database.execute("DELETE FROM " + std::string(table));
    database.execute("DELETE FROM sync_state WHERE key = ?", {"device"});
    database.execute("INSERT INTO sync_state (key, value) VALUES ('device', ?)", {Uuid::random()});
  });
}

std::vector<SessionFiles> RecordsStore::deleteAllFolders() {
  return write([&](Database& database) {
    resetSyncSteps(database);
    std::vector<SessionFiles> kept;
    for (const auto& row : database.query("SELECT id FROM session")) {
      auto files = removeSession(database, row.uuid("id"));
      if (!files.isEmpty()) kept.push_back(std::move(files));
    }
    database.execute("DELETE FROM audit WHERE folder_id IS NOT NULL");
    database.execute("DELETE FROM folder");
    return kept;
  });
}

}  // namespace tolva::Records
