#include "Records/Migrations.hpp"
#include "StoreFixture.hpp"
#include "Support/TempFolder.hpp"

#include <sys/stat.h>

namespace tolva::Records::Testing {
namespace {

std::vector<std::string> columnsOf(Database& database, const std::string& table) {
  std::vector<std::string> names;
  for (const auto& row : database.query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
    names.push_back(row.text("name"));
  return names;
}

std::vector<std::string> namesOf(Database& database, std::string_view type) {
  std::vector<std::string> names;
  for (const auto& row : database.query("SELECT name FROM sqlite_master WHERE type = ? ORDER BY name", {type}))
    names.push_back(row.text("name"));
  return names;
}

mode_t modeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status.st_mode & 0777;
}

TEST(LibraryFileTest, AFreshLibraryHasTheFinalSchemaEveryTriggerAndOneDeviceIdentity) {
  auto store = RecordsStore::inMemory(unlockedVault());
  store->read([](Database& database) {
    const std::pair<std::string, std::vector<std::string>> layout[] = {
        {"folder", {"id", "kind", "created_at", "wrapped_key", "details", "library_wrapped_key"}},
        {"session",
         {"id", "folder_id", "started_at", "mode", "stage", "duration", "verified_at", "audio_destroyed_at",
          "created_at", "wrapped_key", "details", "origin_device", "sound_state", "transcribe_here", "sound_used_at"}},
        {"artifact", {"session_id", "kind", "saved_at", "payload"}},
        {"chunk_result", {"session_id", "chunk_index", "saved_at", "payload"}},
        {"edit", {"id", "session_id", "seq", "at", "device_id", "seen", "payload"}},
        {"session_file", {"id", "session_id", "kind", "byte_count", "payload"}},
        {"audit", {"id", "at", "kind", "folder_id", "session_id", "payload"}},
        {"owner_profile", {"id", "updated_at", "payload"}},
        {"sync_state", {"key", "value"}},
        {"sync_pending", {"record_type", "item_id", "change", "changed_at"}},
        {"tombstone", {"id", "kind", "deleted_at"}},
        {"sync_record", {"record_name", "record_type", "item_id", "system_fields", "version", "held", "byte_count"}},
        {"sound_part",
         {"session_id", "part_index", "record_name", "file_name", "start_tick", "byte_count", "digest", "here",
          "in_cloud"}},
        {"sound_removal", {"record_name"}},
    };
    for (const auto& [table, columns] : layout) EXPECT_EQ(columnsOf(database, table), columns) << table;
    EXPECT_EQ(namesOf(database, "table").size(), std::size(layout) + 1);  // and the migration record
    EXPECT_EQ(namesOf(database, "trigger"),
              (std::vector<std::string>{"edit_made_here", "session_origin", "sound_part_removed",
                                        "sync_artifact_insert", "sync_audit_delete", "sync_audit_insert",
                                        "sync_edit_delete", "sync_edit_insert", "sync_folder_delete",
                                        "sync_folder_insert", "sync_folder_update", "sync_profile_insert",
                                        "sync_profile_update", "sync_session_delete", "sync_session_insert",
                                        "sync_session_update"}));
    const auto state = database.query("SELECT key, value FROM sync_state");
    EXPECT_EQ(state.size(), 1u);
    EXPECT_EQ(state.at(0).text("key"), "device");
    EXPECT_EQ(state.at(0).blob("value").size(), 16u);
    EXPECT_EQ(Migrations::applied(database),
              std::vector<std::string>(Migrations::names().begin(), Migrations::names().end()));
    EXPECT_EQ(database.queryOne("PRAGMA foreign_keys")->integer("foreign_keys"), 1);
    EXPECT_EQ(database.queryOne("PRAGMA secure_delete")->integer("secure_delete"), 1);
  });
}

TEST(LibraryFileTest, OpeningMakesAPrivateFolderAndFileAndReopeningKeepsTheDevice) {
  TempFolder temp;
  const auto directory = temp.path() / "app" / "records";
  const auto vault = unlockedVault();
  const auto deviceOf = [](RecordsStore& store) {
    return store.read([](Database& database) {
      return database.queryOne("SELECT value FROM sync_state WHERE key = 'device'")->blob("value");
    });
  };
  Bytes device;
  {
    RecordsStore store(directory, vault);
    EXPECT_EQ(store.directory(), directory);
    device = deviceOf(store);
  }
  EXPECT_EQ(modeOf(directory), 0700u);
  EXPECT_EQ(modeOf(directory / "records.sqlite"), 0600u);
  std::filesystem::permissions(directory / "records.sqlite", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_write |
                                                                 std::filesystem::perms::others_read);
  RecordsStore again(directory, vault);
  EXPECT_EQ(deviceOf(again), device);
  EXPECT_EQ(modeOf(directory / "records.sqlite"), 0600u);
}

TEST(LibraryFileTest, TheOwnerProfileTableHoldsOnlyRowOne) {
  auto store = RecordsStore::inMemory(unlockedVault());
  EXPECT_TRUE(throwsError(
      [&] {
        store->write([](Database& database) {
          database.execute("INSERT INTO owner_profile (id, updated_at, payload) VALUES (2, 0, x'00')");
        });
      },
      RecordsError::database(275)));  // SQLITE_CONSTRAINT_CHECK
}

// A library made by an older build: the file is migrated only up to a step,
// filled as that build would have, then opened by the store.
class OldLibraryTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::shared_ptr<Vault::Vault> vault = unlockedVault();
  const Uuid folderID = Uuid::random();
  const Uuid sessionID = Uuid::random();

  void makeOldFile(std::size_t migrations, const std::function<void(Database&)>& fill) {
    auto database = Database::open(temp.path() / "records.sqlite");
    Migrations::migrate(*database, migrations);
    database->transaction(Database::Access::write, [&] { fill(*database); });
  }

  void insertFolderAndSession(Database& database) {
    database.execute("INSERT INTO folder (id, kind, created_at, wrapped_key, details) VALUES (?, 'patient', 0, x'00', x'00')",
                     {folderID});
    database.execute(
        "INSERT INTO session (id, folder_id, started_at, mode, stage, created_at, wrapped_key, details) "
        "VALUES (?, ?, 0, 'session', 0, 0, x'00', x'00')",
        {sessionID, folderID});
  }
};

TEST_F(OldLibraryTest, EachOlderStepIsBroughtToTheLastMigration) {
  for (std::size_t step = 1; step < Migrations::names().size(); ++step) {
    TempFolder here;
    {
      auto database = Database::open(here.path() / "records.sqlite");
      Migrations::migrate(*database, step);
      EXPECT_EQ(Migrations::applied(*database).size(), step);
    }
    RecordsStore store(here.path(), vault);
    store.read([&](Database& database) {
      EXPECT_EQ(Migrations::applied(database).size(), Migrations::names().size()) << "from step " << step;
      EXPECT_EQ(database.queryOne("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'trigger'")->integer("n"), 16);
    });
  }
}

TEST_F(OldLibraryTest, BeforeNoConsentTheConsentTableAndExactlyTheFourRetiredKindsGo) {
  makeOldFile(1, [&](Database& database) {
    insertFolderAndSession(database);
    database.execute("INSERT INTO consent (id, folder_id, created_at, payload) VALUES (?, ?, 0, x'00')",
                     {Uuid::random(), folderID});
    for (const char* kind : {"consentRecorded", "consentConfirmed", "consentWithdrawn", "recordingReminderShown",
                             "exported", "transcriptVerified"})
      database.execute("INSERT INTO audit (id, at, kind, payload) VALUES (?, 0, ?, x'00')", {Uuid::random(), kind});
  });
  RecordsStore store(temp.path(), vault);
  store.read([](Database& database) {
    EXPECT_EQ(database.queryOne("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'consent'")->integer("n"), 0);
    std::vector<std::string> kinds;
    for (const auto& row : database.query("SELECT kind FROM audit ORDER BY kind")) kinds.push_back(row.text("kind"));
    EXPECT_EQ(kinds, (std::vector<std::string>{"exported", "transcriptVerified"}));
  });
}

TEST_F(OldLibraryTest, BeforeSyncSessionsAndEditsAreStampedWithTheNewDeviceAndEditsMaySharePositions) {
  const Uuid editID = Uuid::random();
  makeOldFile(2, [&](Database& database) {
    insertFolderAndSession(database);
    database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 5, x'00')",
                     {editID, sessionID});
    // The first layout keeps one edit per position.
    EXPECT_TRUE(throwsError(
        [&] {
          database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 6, x'00')",
                           {Uuid::random(), sessionID});
        },
        RecordsError::database(2067)));  // SQLITE_CONSTRAINT_UNIQUE
  });
  RecordsStore store(temp.path(), vault);
  store.write([&](Database& database) {
    const auto device = database.queryOne("SELECT value FROM sync_state WHERE key = 'device'")->blob("value");
    EXPECT_EQ(database.queryOne("SELECT origin_device FROM session WHERE id = ?", {sessionID})->blob("origin_device"),
              device);
    const auto edit = database.queryOne("SELECT device_id, seen, at FROM edit WHERE id = ?", {editID});
    EXPECT_EQ(edit->blob("device_id"), device);
    EXPECT_TRUE(edit->isNull("seen"));
    EXPECT_EQ(edit->real("at"), 5.0);
    database.execute("INSERT INTO edit (id, session_id, seq, at, device_id, payload) VALUES (?, ?, 1, 6, ?, x'00')",
                     {Uuid::random(), sessionID, device});
    EXPECT_EQ(database.queryOne("SELECT COUNT(*) AS n FROM edit")->integer("n"), 2);
  });
}

TEST_F(OldLibraryTest, CatchUpWithSyncOffChangesNothingButIsRecorded) {
  makeOldFile(6, [&](Database& database) { insertFolderAndSession(database); });
  RecordsStore store(temp.path(), vault);
  store.read([](Database& database) {
    EXPECT_EQ(database.queryOne("SELECT COUNT(*) AS n FROM sync_pending")->integer("n"), 0);
    EXPECT_EQ(Migrations::applied(database).back(), "v7-sync-everything");
  });
}

TEST_F(OldLibraryTest, CatchUpWithSyncOnQueuesEveryUnsyncedItemOnceAndKeepsWhatWasQueued) {
  const Uuid syncedFolder = Uuid::random();
  const Uuid editID = Uuid::random();
  const Uuid auditID = Uuid::random();
  const Uuid waitingSession = Uuid::random();
  makeOldFile(6, [&](Database& database) {
    insertFolderAndSession(database);
    database.execute("INSERT INTO folder (id, kind, created_at, wrapped_key, details) VALUES (?, 'group', 0, x'00', x'00')",
                     {syncedFolder});
    database.execute(
        "INSERT INTO session (id, folder_id, started_at, mode, stage, created_at, wrapped_key, details, sound_state) "
        "VALUES (?, ?, 0, 'session', 0, 0, x'00', x'00', 'waiting')",
        {waitingSession, folderID});
    database.execute("INSERT INTO artifact (session_id, kind, saved_at, payload) VALUES (?, 'machineTranscript', 0, x'00')",
                     {sessionID});
    database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 0, x'00')",
                     {editID, sessionID});
    database.execute("INSERT INTO audit (id, at, kind, payload) VALUES (?, 0, 'exported', x'00')", {auditID});
    database.execute("INSERT INTO sync_record (record_name, record_type, item_id, version) VALUES ('n', 'Folder', ?, 3)",
                     {syncedFolder});
    // Turned on after the rows were made: nothing queued them yet, except
    // a delete of a session that still exists.
    database.execute("INSERT INTO sync_state (key, value) VALUES ('enabled', x'01')");
    database.execute("DELETE FROM sync_pending");
    database.execute(
        "INSERT INTO sync_pending (record_type, item_id, change, changed_at) VALUES ('Recording', ?, 'delete', 7)",
        {sessionID});
  });
  RecordsStore store(temp.path(), vault);
  store.read([&](Database& database) {
    const auto pending = database.query("SELECT record_type, item_id, change FROM sync_pending ORDER BY record_type");
    std::vector<std::tuple<std::string, Uuid, std::string>> rows;
    for (const auto& row : pending) rows.emplace_back(row.text("record_type"), row.uuid("item_id"), row.text("change"));
    std::sort(rows.begin(), rows.end());
    std::vector<std::tuple<std::string, Uuid, std::string>> expected = {
        {"Edit", editID, "save"},          {"Folder", folderID, "save"},       {"LogEntry", auditID, "save"},
        {"Recording", sessionID, "save"},  {"Recording", waitingSession, "save"},
        {"Transcript", sessionID, "save"},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(database.queryOne("SELECT sound_state FROM session WHERE id = ?", {waitingSession})->text("sound_state"),
              "here");
  });
}

TEST_F(OldLibraryTest, AMigrationThatLeavesAForeignKeyDanglingIsRolledBackAndRetriedNextTime) {
  {
    // A session whose folder is gone: the check before the next commit refuses it.
    auto database = Database::open(temp.path() / "records.sqlite");
    Migrations::migrate(*database, 2);
    database->setForeignKeys(false);
    insertFolderAndSession(*database);
    database->execute("DELETE FROM folder");
  }
  EXPECT_TRUE(throwsError([&] { RecordsStore store(temp.path(), vault); },
                          RecordsError::database(787)));  // SQLITE_CONSTRAINT_FOREIGNKEY
  auto database = Database::open(temp.path() / "records.sqlite");
  EXPECT_EQ(Migrations::applied(*database).size(), 2u);
  EXPECT_EQ(database->queryOne("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'sync_state'")->integer("n"), 0);
  EXPECT_EQ(database->queryOne("PRAGMA foreign_keys")->integer("foreign_keys"), 1);
}

}  // namespace
}  // namespace tolva::Records::Testing
