#include "SyncFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class PendingQueueTest : public SyncTest {
 protected:
  void queueRaw(std::string_view type, const Uuid& id, double at) {
    store->write([&](Database& database) {
      database.execute(
          "INSERT OR REPLACE INTO sync_pending (record_type, item_id, change, changed_at) VALUES (?, ?, 'save', ?)",
          {type, id, at});
    });
  }
};

TEST_F(PendingQueueTest, ALaterChangeOfAnItemReplacesTheEarlierOne) {
  const SyncItem item{SyncRecordType::edit, Uuid::random()};
  store->queueChange(item, Change::save, Date{1});  // sync is off: queued all the same
  store->queueChange(item, Change::remove, Date{2});
  EXPECT_EQ(store->pendingChanges(std::nullopt), (std::vector<PendingSyncChange>{{item, Change::remove, Date{2}}}));
}

TEST_F(PendingQueueTest, OutboxGoesByPriorityThenTimeThenId) {
  Uuid low = Uuid::random(), high = Uuid::random();
  if (high < low) std::swap(low, high);
  const Uuid device = Uuid::random(), tombstone = Uuid::random(), older = Uuid::random();
  queueRaw("Device", device, 1);
  queueRaw("Recording", high, 5);
  queueRaw("Recording", low, 5);
  queueRaw("Recording", older, 4);
  queueRaw("Tombstone", tombstone, 9);
  queueRaw("Sound", Uuid::random(), 0);
  const auto changes = store->pendingChanges(std::nullopt);
  std::vector<Uuid> order;
  for (const auto& change : changes) order.push_back(change.item.id);
  EXPECT_EQ(order, (std::vector<Uuid>{tombstone, older, low, high, device}));
  // The row no type names is skipped but counted and kept.
  EXPECT_EQ(store->pendingChangeCount(), 6);
  EXPECT_TRUE(store->pendingChanges(0).empty());
  EXPECT_EQ(store->pendingChanges(2).size(), 2u);
}

TEST_F(PendingQueueTest, TranscriptExistsOnlyWithItsArtifact) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  const auto exists = [&](SyncItem item) {
    return store->read([&](Database& database) { return store->itemExists(database, item); });
  };
  EXPECT_TRUE(exists({SyncRecordType::recording, session.id}));
  EXPECT_FALSE(exists({SyncRecordType::transcript, session.id}));
  putArtifact(session.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  EXPECT_TRUE(exists({SyncRecordType::transcript, session.id}));
  EXPECT_TRUE(exists({SyncRecordType::device, Uuid::random()}));
  EXPECT_FALSE(exists({SyncRecordType::folder, Uuid::random()}));
}

TEST_F(PendingQueueTest, RecordStateKeepsKnownFieldsAndReplacesTheRest) {
  const Uuid item = Uuid::random();
  const auto save = [&](SealedSyncRecord record, std::optional<Uuid> id, bool held) {
    store->write([&](Database& database) { store->saveRecordState(database, record, id, held); });
  };
  save({SyncRecordType::folder, "n", 1, Bytes(10, 1), bytesOf("sys")}, item, true);
  save({SyncRecordType::folder, "n", 2, Bytes(4, 1)}, std::nullopt, false);
  const auto row = store->read([](Database& database) { return *database.queryOne("SELECT * FROM sync_record"); });
  EXPECT_EQ(row.uuid("item_id"), item);
  EXPECT_EQ(row.blob("system_fields"), bytesOf("sys"));
  EXPECT_EQ(row.integer("version"), 2);
  EXPECT_TRUE(row.isNull("held"));
  EXPECT_EQ(row.integer("byte_count"), 4);
}

TEST_F(PendingQueueTest, CountsHeldNewerRecordsAndCloudBytes) {
  const auto save = [&](SyncRecordType type, std::string name, std::int64_t version, bool held,
                        std::optional<Bytes> system) {
    store->write([&](Database& database) {
      store->saveRecordState(database, {type, name, version, Bytes(100, 0), system}, std::nullopt, held);
    });
  };
  save(SyncRecordType::recording, "a", 4, true, std::nullopt);
  save(SyncRecordType::recording, "b", 3, true, std::nullopt);
  save(SyncRecordType::transcript, "c", 5, true, std::nullopt);
  save(SyncRecordType::folder, "d", 4, true, std::nullopt);
  save(SyncRecordType::folder, "e", 1, false, bytesOf("s"));
  EXPECT_EQ(store->newerVersionHoldings(), (NewerVersionHoldings{1, 1}));
  EXPECT_EQ(store->cloudByteCounts(), 0);  // sync off
  enableSync();
  EXPECT_EQ(store->cloudByteCounts(), 100);  // only the confirmed record
}

TEST_F(PendingQueueTest, SoundStateAndOriginLookups) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  EXPECT_EQ(store->originDevice(session.id), thisDevice());
  EXPECT_FALSE(store->originDevice(Uuid::random()));
  store->write([&](Database& database) {
    database.execute("UPDATE session SET sound_state = 'lost' WHERE id = ?", {session.id});
  });
  EXPECT_EQ(store->soundState(session.id), SoundState::here);
  store->setSoundState(SoundState::sending, session.id);
  EXPECT_EQ(store->soundState(session.id), SoundState::sending);
  const Uuid missing = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->soundState(missing); }, RecordsError::sessionNotFound(missing)));
  EXPECT_TRUE(
      throwsError([&] { store->setSoundState(SoundState::here, missing); }, RecordsError::sessionNotFound(missing)));
}

}  // namespace
}  // namespace tolva::Records::Testing
