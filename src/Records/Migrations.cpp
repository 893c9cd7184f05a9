#include "Records/Migrations.hpp"

#include "Records/ChangeTracking.hpp"
#include "Records/RecordsError.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace tolva::Records::Migrations {

namespace {

using TolvaCore::Uuid;

constexpr std::string_view firstSchema = R"sql(
CREATE TABLE folder (
    id BLOB NOT NULL PRIMARY KEY,
    kind TEXT NOT NULL,
    created_at DOUBLE NOT NULL,
    wrapped_key BLOB NOT NULL,
    details BLOB NOT NULL
);
CREATE TABLE consent (
    id BLOB NOT NULL PRIMARY KEY,
    folder_id BLOB NOT NULL REFERENCES folder(id) ON DELETE CASCADE,
    created_at DOUBLE NOT NULL,
    payload BLOB NOT NULL
);
CREATE INDEX consent_on_folder_id ON consent(folder_id);
CREATE TABLE session (
    id BLOB NOT NULL PRIMARY KEY,
    folder_id BLOB NOT NULL REFERENCES folder(id) ON DELETE CASCADE,
    started_at DOUBLE NOT NULL,
    mode TEXT NOT NULL,
    stage INTEGER NOT NULL,
    duration DOUBLE NOT NULL DEFAULT 0,
    verified_at DOUBLE,
    audio_destroyed_at DOUBLE,
    created_at DOUBLE NOT NULL,
    wrapped_key BLOB NOT NULL,
    details BLOB NOT NULL
);
CREATE INDEX session_by_folder ON session(folder_id, started_at);
CREATE INDEX session_by_stage ON session(stage);
CREATE TABLE artifact (
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    saved_at DOUBLE NOT NULL,
    payload BLOB NOT NULL,
    PRIMARY KEY (session_id, kind)
);
CREATE TABLE chunk_result (
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    chunk_index INTEGER NOT NULL,
    saved_at DOUBLE NOT NULL,
    payload BLOB NOT NULL,
    PRIMARY KEY (session_id, chunk_index)
);
CREATE TABLE edit (
    id BLOB NOT NULL PRIMARY KEY,
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    at DOUBLE NOT NULL,
    payload BLOB NOT NULL,
    UNIQUE (session_id, seq)
);
CREATE TABLE session_file (
    id BLOB NOT NULL PRIMARY KEY,
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    byte_count INTEGER NOT NULL,
    payload BLOB NOT NULL
);
CREATE INDEX session_file_on_session_id ON session_file(session_id);
CREATE TABLE audit (
    id BLOB NOT NULL PRIMARY KEY,
    at DOUBLE NOT NULL,
    kind TEXT NOT NULL,
    folder_id BLOB,
    session_id BLOB,
    payload BLOB NOT NULL
);
CREATE INDEX audit_on_at ON audit(at);
CREATE INDEX audit_on_folder_id ON audit(folder_id);
CREATE TABLE owner_profile (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    updated_at DOUBLE NOT NULL,
    payload BLOB NOT NULL
);
)sql";

void v1(Database& database) { database.executeScript(firstSchema); }

void v2NoConsent(Database& database) {
  database.executeScript("DROP TABLE consent");
  database.execute(
      "DELETE FROM audit WHERE kind IN\n"
      "    ('consentRecorded', 'consentConfirmed', 'consentWithdrawn', 'recordingReminderShown')");
}

void v3Sync(Database& database) {
  database.executeScript(R"sql(
ALTER TABLE folder ADD COLUMN library_wrapped_key BLOB;
ALTER TABLE session ADD COLUMN origin_device BLOB;
ALTER TABLE session ADD COLUMN sound_state TEXT NOT NULL DEFAULT 'here';
CREATE TABLE sync_state (
    key TEXT NOT NULL PRIMARY KEY,
    value BLOB NOT NULL
);
)sql");
  const Uuid device = Uuid::random();
  database.execute("INSERT INTO sync_state (key, value) VALUES ('device', ?)", {device});
  database.execute("UPDATE session SET origin_device = ?", {device});
  database.executeScript(R"sql(
CREATE TABLE sync_pending (
    record_type TEXT NOT NULL,
    item_id BLOB NOT NULL,
    change TEXT NOT NULL,
    changed_at DOUBLE NOT NULL,
    PRIMARY KEY (record_type, item_id)
);
CREATE TABLE tombstone (
    id BLOB NOT NULL PRIMARY KEY,
    kind TEXT NOT NULL,
    deleted_at DOUBLE NOT NULL
);
CREATE TABLE sync_record (
    record_name TEXT NOT NULL PRIMARY KEY,
    record_type TEXT NOT NULL,
    item_id BLOB,
    system_fields BLOB,
    version INTEGER NOT NULL,
    held BLOB
);
CREATE INDEX sync_record_by_item ON sync_record(record_type, item_id);
CREATE TABLE edit_merged (
    id BLOB NOT NULL PRIMARY KEY,
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    at DOUBLE NOT NULL,
    device_id BLOB,
    seen TEXT,
    payload BLOB NOT NULL
);
)sql");
  database.execute(
      "INSERT INTO edit_merged (id, session_id, seq, at, device_id, payload)\n"
      "SELECT id, session_id, seq, at, ?, payload FROM edit",
      {device});
  database.executeScript(R"sql(
DROP TABLE edit;
ALTER TABLE edit_merged RENAME TO edit;
CREATE INDEX edit_order ON edit(session_id, at, device_id, id);
)sql");
  database.executeScript(ChangeTracking::triggerScript());
}

void v4Sound(Database& database) {
  database.executeScript(R"sql(
CREATE TABLE sound_part (
    session_id BLOB NOT NULL REFERENCES session(id) ON DELETE CASCADE,
    part_index INTEGER NOT NULL,
    record_name TEXT NOT NULL,
    file_name TEXT NOT NULL,
    start_tick INTEGER NOT NULL,
    byte_count INTEGER NOT NULL,
    digest BLOB NOT NULL,
    here BOOLEAN NOT NULL,
    in_cloud BOOLEAN NOT NULL,
    PRIMARY KEY (session_id, part_index)
);
CREATE TABLE sound_removal (
    record_name TEXT NOT NULL PRIMARY KEY
);
ALTER TABLE session ADD COLUMN transcribe_here BOOLEAN NOT NULL DEFAULT 0;
)sql");
  database.executeScript(ChangeTracking::soundPartRemovedTrigger());
}

void v5SyncSizes(Database& database) {
  database.executeScript("ALTER TABLE sync_record ADD COLUMN byte_count INTEGER NOT NULL DEFAULT 0");
}

void v6SoundUse(Database& database) { database.executeScript("ALTER TABLE session ADD COLUMN sound_used_at DOUBLE"); }

// Queues once everything that existed before the triggers covered it.
void v7SyncEverything(Database& database) {
  const auto answer = database.queryOne("SELECT EXISTS (SELECT 1 FROM sync_state WHERE key = 'enabled')");
  const auto* enabled = answer ? std::get_if<std::int64_t>(&answer->value(std::size_t{0})) : nullptr;
  if (!enabled || *enabled == 0) return;
  database.execute(
      "UPDATE sync_pending SET change = 'save' WHERE change = 'delete' AND (\n"
      "    (record_type = 'Recording' AND EXISTS (SELECT 1 FROM session WHERE id = item_id))\n"
      "    OR (record_type = 'Transcript' AND EXISTS (\n"
      "        SELECT 1 FROM artifact WHERE session_id = item_id AND kind = 'machineTranscript'))\n"
      "    OR (record_type = 'Edit' AND EXISTS (SELECT 1 FROM edit WHERE id = item_id))\n"
      "    OR (record_type = 'LogEntry' AND EXISTS (SELECT 1 FROM audit WHERE id = item_id))\n"
      ")");
  database.execute(
      "UPDATE session SET sound_state = 'here' WHERE sound_state IN ('waiting', 'sending')\n"
      "  AND NOT EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id)");
  constexpr std::pair<std::string_view, std::string_view> sources[] = {
      {"Folder", "SELECT id FROM folder"},
      {"Recording", "SELECT id FROM session"},
      {"Transcript", "SELECT session_id AS id FROM artifact WHERE kind = 'machineTranscript'"},
      {"Edit", "SELECT id FROM edit"},
      {"LogEntry", "SELECT id FROM audit"},
  };
  for (const auto& [type, source] : sources) {
    const std::string sql = "INSERT OR IGNORE INTO sync_pending (record_type, item_id, change, changed_at)\n"
                            "SELECT ?, id, 'save', " +
                            std::string(ChangeTracking::now) + " FROM (" + std::string(source) +
                            ") AS item\n"
                            "WHERE NOT EXISTS (SELECT 1 FROM sync_record WHERE record_type = ? AND item_id = item.id)";
    database.execute(sql, {type, type});
  }
}

struct Migration {
  std::string_view name;
  void (*apply)(Database&);
};

constexpr Migration migrations[] = {
    {"v1", v1},
    {"v2-no-consent", v2NoConsent},
    {"v3-sync", v3Sync},
    {"v4-sound", v4Sound},
    {"v5-sync-sizes", v5SyncSizes},
    {"v6-sound-use", v6SoundUse},
    {"v7-sync-everything", v7SyncEverything},
};

void runOne(Database& database, const Migration& migration) {
  database.transaction(Database::Access::write, [&] {
    migration.apply(database);
    if (!database.query("PRAGMA foreign_key_check").empty())
      throw RecordsError::database(SQLITE_CONSTRAINT_FOREIGNKEY);
    database.execute("INSERT INTO applied_migration (name) VALUES (?)", {migration.name});
  });
}

}  // namespace

const std::vector<std::string_view>& names() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> list;
    for (const auto& migration : migrations) list.push_back(migration.name);
    return list;
  }();
  return all;
}

std::vector<std::string> applied(Database& database) {
  std::vector<std::string> list;
  for (const auto& row : database.query("SELECT name FROM applied_migration ORDER BY rowid"))
    list.push_back(row.text("name"));
  return list;
}

void migrate(Database& database, std::size_t count) {
  database.executeScript("CREATE TABLE IF NOT EXISTS applied_migration (name TEXT NOT NULL PRIMARY KEY)");
  const auto done = applied(database);
  // Enforcement is suspended outside the transaction, where SQLite honours
  // the switch, and restored whatever happens.
  database.setForeignKeys(false);
  try {
    for (std::size_t i = 0; i < count && i < std::size(migrations); ++i) {
      if (std::find(done.begin(), done.end(), migrations[i].name) != done.end()) continue;
      runOne(database, migrations[i]);
    }
  } catch (...) {
    database.setForeignKeys(true);
    throw;
  }
  database.setForeignKeys(true);
}

}  // namespace tolva::Records::Migrations
