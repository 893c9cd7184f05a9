#include "StoreFixture.hpp"

#include <algorithm>
#include <tuple>

namespace tolva::Records::Testing {
namespace {

using Pending = std::tuple<std::string, Uuid, std::string>;

class ChangeTrackingTest : public StoreTest {
 protected:
  std::vector<Pending> pending() {
    return store->read([](Database& database) {
      std::vector<Pending> rows;
      for (const auto& row : database.query("SELECT * FROM sync_pending ORDER BY record_type, change"))
        rows.emplace_back(row.text("record_type"), row.uuid("item_id"), row.text("change"));
      std::sort(rows.begin(), rows.end());
      return rows;
    });
  }
  void markSynced(std::string_view type, const Uuid& id) {
    store->write([&](Database& database) {
      database.execute("INSERT INTO sync_record (record_name, record_type, item_id, version) VALUES (?, ?, ?, 3)",
                       {std::string(type) + id.text(), type, id});
    });
  }
  void insertEdit(const Uuid& sessionID, const Uuid& editID, double at) {
    store->write([&](Database& database) {
      database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, ?, x'00')",
                       {editID, sessionID, at});
    });
  }
  void insertSoundPart(const Uuid& sessionID, const std::string& recordName) {
    store->write([&](Database& database) {
      database.execute(
          "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, "
          "here, in_cloud) VALUES (?, 0, ?, 'a.caf', 0, 1, x'00', 1, 0)",
          {sessionID, recordName});
    });
  }
};

TEST_F(ChangeTrackingTest, WithSyncOffNothingIsQueuedButANewSessionBelongsToThisDevice) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  insertEdit(session.id, Uuid::random(), 10);
  store->addAuditEntry(AuditKind::exported, folder.id, session.id, {}, Date{5});
  store->saveOwnerProfile(OwnerProfile::empty());
  store->saveOwnerProfile(OwnerProfile::empty());
  auto changed = folder;
  changed.name = "Renamed";
  store->updateFolder(changed);
  store->deleteFolder(folder.id, Date{6});
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);

  const auto other = makeSession(makeFolder().id);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE id = ? AND origin_device = "
                  "(SELECT value FROM sync_state WHERE key = 'device')",
                  {other.id}),
            1);
}

TEST_F(ChangeTrackingTest, WithSyncOnEachKindOfRowIsQueuedOnce) {
  setSyncState("enabled", true);
  const auto folder = makeFolder();
  const auto first = pending();
  store->updateFolder(folder);
  const auto second = store->read([&](Database& database) {
    return database.queryOne("SELECT changed_at FROM sync_pending WHERE record_type = 'Folder'")->real("changed_at");
  });
  EXPECT_EQ(first, (std::vector<Pending>{{"Folder", folder.id, "save"}}));
  EXPECT_EQ(pending(), first);
  EXPECT_GT(second, 0.0);

  clearPending();
  const auto session = makeSession(folder.id);
  const Uuid editID = Uuid::random();
  insertEdit(session.id, editID, 1);
  const auto entry = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{1});
  store->saveOwnerProfile(OwnerProfile::empty());
  store->saveOwnerProfile(OwnerProfile::empty());
  const Uuid profile{};
  EXPECT_EQ(pending(), (std::vector<Pending>{{"Edit", editID, "save"},
                                             {"LogEntry", entry.id, "save"},
                                             {"Profile", profile, "save"},
                                             {"Recording", session.id, "save"}}));
}

TEST_F(ChangeTrackingTest, OnlyTheWatchedSessionColumnsQueueTheRecording) {
  const auto session = makeSession(makeFolder().id);
  setSyncState("enabled", true);
  const std::pair<const char*, bool> updates[] = {
      {"UPDATE session SET stage = 3 WHERE id = ?", false},
      {"UPDATE session SET mode = 'meeting' WHERE id = ?", false},
      {"UPDATE session SET sound_state = 'inCloud' WHERE id = ?", false},
      {"UPDATE session SET transcribe_here = 1 WHERE id = ?", false},
      {"UPDATE session SET sound_used_at = 4 WHERE id = ?", false},
      {"UPDATE session SET duration = 12 WHERE id = ?", true},
      {"UPDATE session SET started_at = 12 WHERE id = ?", true},
      {"UPDATE session SET verified_at = 12 WHERE id = ?", true},
      {"UPDATE session SET audio_destroyed_at = 12 WHERE id = ?", true},
  };
  for (const auto& [sql, queues] : updates) {
    clearPending();
    store->write([&, sql = sql](Database& database) { database.execute(sql, {session.id}); });
    EXPECT_EQ(pending().size(), queues ? 1u : 0u) << sql;
  }
}

TEST_F(ChangeTrackingTest, ArtifactsQueueTheRecordingOrTheTranscriptByKind) {
  const auto session = makeSession(makeFolder().id);
  setSyncState("enabled", true);
  const std::pair<ArtifactKind, const char*> cases[] = {
      {ArtifactKind::manifest, "Recording"},
      {ArtifactKind::machineTranscript, "Transcript"},
      {ArtifactKind::triage, "Transcript"},
      {ArtifactKind::chunkPlan, nullptr},
      {ArtifactKind::microphoneTriage, nullptr},
      {ArtifactKind::divisionUndo, nullptr},
  };
  for (const auto& [kind, type] : cases) {
    clearPending();
    putArtifact(session.id, kind, bytesOf("{}"));
    if (type)
      EXPECT_EQ(pending(), (std::vector<Pending>{{type, session.id, "save"}})) << TolvaCore::rawValue(kind);
    else
      EXPECT_TRUE(pending().empty()) << TolvaCore::rawValue(kind);
  }
}

TEST_F(ChangeTrackingTest, DeletingWhatNeverReachedTheCloudLeavesNoTrace) {
  setSyncState("enabled", true);
  const auto folder = makeFolder();
  makeSession(folder.id);
  store->deleteFolder(folder.id, Date{9});
  // Only the library-wide entry of the deletion remains queued.
  const auto rows = pending();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(std::get<0>(rows[0]), "LogEntry");
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);
}

TEST_F(ChangeTrackingTest, DeletingSyncedFoldersAndRecordingsLeavesTombstonesAndPendingDeletes) {
  setSyncState("enabled", true);
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  putArtifact(session.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  markSynced("Folder", folder.id);
  markSynced("Recording", session.id);
  markSynced("Transcript", session.id);
  clearPending();
  store->write([&](Database& database) {
    database.execute("DELETE FROM session WHERE id = ?", {session.id});
    database.execute("DELETE FROM folder WHERE id = ?", {folder.id});
  });
  std::vector<Pending> expected{{"Folder", folder.id, "delete"},
                                {"Recording", session.id, "delete"},
                                {"Tombstone", folder.id, "save"},
                                {"Tombstone", session.id, "save"},
                                {"Transcript", session.id, "delete"}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(pending(), expected);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone WHERE id = ? AND kind = 'folder'", {folder.id}), 1);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone WHERE id = ? AND kind = 'recording'", {session.id}), 1);
}

TEST_F(ChangeTrackingTest, DeletingSyncedEditsAndEntriesQueuesTheirDeletion) {
  setSyncState("enabled", true);
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  const Uuid editID = Uuid::random();
  insertEdit(session.id, editID, 1);
  const auto entry = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{1});
  markSynced("Edit", editID);
  markSynced("LogEntry", entry.id);
  store->write([&](Database& database) {
    database.execute("DELETE FROM edit WHERE id = ?", {editID});
    database.execute("DELETE FROM audit WHERE id = ?", {entry.id});
  });
  const auto rows = pending();
  EXPECT_NE(std::find(rows.begin(), rows.end(), Pending{"Edit", editID, "delete"}), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), Pending{"LogEntry", entry.id, "delete"}), rows.end());
}

TEST_F(ChangeTrackingTest, WhileApplyingNothingIsQueuedButRemovedSoundPartsAreStillNoted) {
  const auto session = makeSession(makeFolder().id);
  insertSoundPart(session.id, "PART-OFF");
  store->write([&](Database& database) { database.execute("DELETE FROM sound_part"); });
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_removal"), 0);

  setSyncState("enabled", true);
  setSyncState("applying", true);
  insertSoundPart(session.id, "PART-ON");
  const auto folder = makeFolder();
  makeSession(folder.id);
  store->write([&](Database& database) {
    database.execute("DELETE FROM sound_part");
    database.execute("DELETE FROM folder WHERE id = ?", {folder.id});
  });
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_removal WHERE record_name = 'PART-ON'"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_removal"), 1);
}

TEST_F(ChangeTrackingTest, AnEditMadeHereIsStampedAndKeptAfterTheEditsBeforeIt) {
  const auto session = makeSession(makeFolder().id);
  const Uuid first = Uuid::random();
  const Uuid second = Uuid::random();
  const Uuid later = Uuid::random();
  insertEdit(session.id, first, 100);
  insertEdit(session.id, second, 100.0005);
  insertEdit(session.id, later, 200);
  store->read([&](Database& database) {
    const auto device = database.queryOne("SELECT hex(value) AS device FROM sync_state WHERE key = 'device'")->text("device");
    const auto edit = [&](const Uuid& id) { return *database.queryOne("SELECT * FROM edit WHERE id = ?", {id}); };
    EXPECT_EQ(edit(first).text("seen"), "{}");
    EXPECT_EQ(edit(first).real("at"), 100.0);
    EXPECT_DOUBLE_EQ(edit(second).real("at"), 100.001);
    EXPECT_EQ(TolvaCore::parseJson(edit(second).text("seen")), TolvaCore::Json({{device, 100.0}}));
    EXPECT_EQ(edit(later).real("at"), 200.0);
    EXPECT_EQ(edit(later).blob("device_id"),
              database.queryOne("SELECT value FROM sync_state WHERE key = 'device'")->blob("value"));
  });
}

TEST_F(ChangeTrackingTest, AnEditOrSessionFromAnotherDeviceKeepsItsStamps) {
  const auto folder = makeFolder();
  const Uuid device = Uuid::random();
  const Uuid sessionID = Uuid::random();
  const Uuid editID = Uuid::random();
  store->write([&](Database& database) {
    database.execute(
        "INSERT INTO session (id, folder_id, started_at, mode, stage, created_at, wrapped_key, details, origin_device) "
        "VALUES (?, ?, 0, 'session', 0, 0, x'00', x'00', ?)",
        {sessionID, folder.id, device});
    database.execute("INSERT INTO edit (id, session_id, seq, at, device_id, payload) VALUES (?, ?, 1, 3, ?, x'00')",
                     {editID, sessionID, device});
  });
  store->read([&](Database& database) {
    EXPECT_EQ(database.queryOne("SELECT origin_device FROM session WHERE id = ?", {sessionID})->uuid("origin_device"),
              device);
    const auto edit = database.queryOne("SELECT * FROM edit WHERE id = ?", {editID});
    EXPECT_EQ(edit->uuid("device_id"), device);
    EXPECT_TRUE(edit->isNull("seen"));
  });
}

}  // namespace
}  // namespace tolva::Records::Testing
