#include "SyncFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class SyncStateTest : public SyncTest {};

TEST_F(SyncStateTest, TriggersQueueLocalChangesOnlyWhileSyncIsOnAndNotApplying) {
  const auto quiet = makeFolder();
  EXPECT_TRUE(pendingRows().empty());
  enableSync();
  clearPending();
  const auto folder = makeFolder();
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
  setSyncState("applying", true);
  const auto duringApply = makeFolder();
  EXPECT_FALSE(pendingChange(SyncRecordType::folder, duringApply.id));
  setSyncState("applying", false);
  // A folder that never reached the cloud just leaves the queue.
  store->deleteFolder(folder.id, Date{6000});
  EXPECT_FALSE(pendingChange(SyncRecordType::folder, folder.id));
  EXPECT_FALSE(pendingChange(SyncRecordType::tombstone, folder.id));
  markSent(SyncRecordType::folder, quiet.id);
  store->deleteFolder(quiet.id, Date{6000});
  EXPECT_EQ(pendingChange(SyncRecordType::folder, quiet.id), "delete");
  EXPECT_EQ(pendingChange(SyncRecordType::tombstone, quiet.id), "save");
  EXPECT_EQ(store->tombstoneIDs(), std::set<Uuid>{quiet.id});
}

TEST_F(SyncStateTest, EnablingQueuesEverythingWithTheProfileAtItsOwnTime) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  store->saveOwnerProfile(OwnerProfile::empty());
  const double profileTime = store->read([](Database& database) {
    return database.queryOne("SELECT updated_at FROM owner_profile")->real("updated_at");
  });
  enableSync(Date{5000});
  const auto rows = pendingRows();
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
  EXPECT_EQ(pendingChange(SyncRecordType::recording, session.id), "save");
  EXPECT_FALSE(pendingChange(SyncRecordType::device, thisDevice()));  // not in the device list
  bool sawProfile = false;
  for (const auto& [type, id, change, at] : rows)
    if (type == "Profile") {
      sawProfile = true;
      EXPECT_EQ(id, Uuid{});
      EXPECT_EQ(at, profileTime);
    } else {
      EXPECT_EQ(at, 5000);
    }
  EXPECT_TRUE(sawProfile);
  EXPECT_TRUE(store->isSyncEnabled());
  EXPECT_EQ(store->read([&](Database& database) { return store->storedRecordKey(database); }),
            libraryKey.recordKey());
}

TEST_F(SyncStateTest, JoiningLeavesTheCloudsProfileAlone) {
  makeFolder();
  store->saveOwnerProfile(OwnerProfile::empty());
  store->updateThisDevice("Desk", "Mac", SyncDeviceTier::transcribes, Date{100});
  enableSync(Date{5000}, true);
  EXPECT_FALSE(pendingChange(SyncRecordType::profile, Uuid{}));
  EXPECT_EQ(pendingChange(SyncRecordType::device, thisDevice()), "save");
  EXPECT_EQ(pendingRows().size(), 2u);
}

TEST_F(SyncStateTest, EnablingWhileLockedStoresNothing) {
  vault->lock();
  EXPECT_TRUE(throwsError([&] { enableSync(); }, Vault::VaultError::locked()));
  EXPECT_FALSE(store->isSyncEnabled());
}

TEST_F(SyncStateTest, ResetKeepsOnlyTheDeviceAndTheZoneMark) {
  const auto folder = makeFolder();
  const auto inCloud = makeSession(folder.id);
  const auto waiting = makeSession(folder.id);
  enableSync();
  store->setZoneDeleted(Date{77});
  store->saveEngineState(bytesOf("engine"));
  store->setSoundState(SoundState::inCloud, inCloud.id);
  store->setSoundState(SoundState::waiting, waiting.id);
  store->resetSync();
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_state WHERE key NOT IN ('device', 'zone_deleted')"), 0);
  EXPECT_EQ(store->zoneDeletedAt(), Date{77});
  EXPECT_EQ(store->soundState(inCloud.id), SoundState::inCloud);
  EXPECT_EQ(store->soundState(waiting.id), SoundState::here);
  EXPECT_TRUE(pendingRows().empty());
  EXPECT_FALSE(store->isSyncEnabled());
}

TEST_F(SyncStateTest, ForgettingTheCloudNeedsSyncAndQueuesEverythingAgain) {
  const auto folder = makeFolder();
  EXPECT_TRUE(throwsError([&] { store->forgetCloudState(Date{1}); }, SyncError::notEnabled()));
  enableSync();
  markSent(SyncRecordType::folder, folder.id);
  clearPending();
  store->forgetCloudState(Date{9000});
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_record"), 0);
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
  EXPECT_TRUE(store->isSyncEnabled());
}

TEST_F(SyncStateTest, ErasingLeavesAnEmptyLibraryWithANewIdentity) {
  const auto folder = makeFolder();
  makeSession(folder.id);
  enableSync();
  markSent(SyncRecordType::folder, folder.id);
  const auto before = thisDevice();
  store->eraseLibrary();
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_state"), 1);
  EXPECT_NE(thisDevice(), before);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_pending"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM folder"), 0);
}

TEST_F(SyncStateTest, DeletingAllFoldersKeepsTheProfileAndLibraryLog) {
  const auto folder = makeFolder();
  const auto withFiles = makeSession(folder.id);
  makeSession(folder.id);
  putManifest(withFiles.id, {"a.caf", "b.caf"});
  store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{1});
  store->addAuditEntry(AuditKind::minimizationReviewed, std::nullopt, std::nullopt, {}, Date{1});
  enableSync();
  const auto files = store->deleteAllFolders();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].sessionID, withFiles.id);
  EXPECT_EQ(files[0].segmentFileNames, (std::vector<std::string>{"a.caf", "b.caf"}));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM audit"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM folder"), 0);
  EXPECT_FALSE(store->isSyncEnabled());
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);
}

TEST_F(SyncStateTest, ZoneDeletedMarkReadsBackExactlyOrNotAtAll) {
  for (const double seconds : {0.0, 1234.0, 1.0 / 3.0, 8.125e8}) {
    store->setZoneDeleted(Date{seconds});
    EXPECT_EQ(store->zoneDeletedAt(), Date{seconds});
  }
  store->setZoneDeleted(Date{1234});
  EXPECT_EQ(store->read([&](Database& database) { return *store->stateValue(database, "zone_deleted"); }),
            bytesOf("1234.0"));
  store->setZoneDeleted(std::nullopt);
  EXPECT_FALSE(store->zoneDeletedAt());
  for (const char* text : {" 12.5", "12.5abc", "abc", "1e"}) {
    store->write([&](Database& database) { store->setStateValue(database, "zone_deleted", bytesOf(text)); });
    EXPECT_FALSE(store->zoneDeletedAt()) << text;
  }
}

TEST_F(SyncStateTest, OpaqueStateValuesAreKeptAsGiven) {
  store->saveAccountFingerprint(bytesOf("acct"));
  EXPECT_EQ(store->accountFingerprint(), bytesOf("acct"));
  store->saveEngineState(bytesOf("e"));
  store->saveEngineState(std::nullopt);
  EXPECT_FALSE(store->engineState());
}

// Empty bytes are a value like any other; only none removes it.
TEST_F(SyncStateTest, EmptyStateValuesAreKeptAsEmptyBytes) {
  enableSync();
  store->saveEngineState(Bytes{});
  store->saveAccountFingerprint(Bytes{});
  store->saveReviewNotes(Bytes{});
  EXPECT_EQ(store->engineState(), Bytes{});
  EXPECT_EQ(store->accountFingerprint(), Bytes{});
  EXPECT_EQ(store->reviewNotes(), Bytes{});
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_state WHERE key IN ('engine', 'account', 'review') "
                  "AND typeof(value) = 'blob' AND length(value) = 0"),
            3);
  store->saveReviewNotes(std::nullopt);
  EXPECT_FALSE(store->reviewNotes());
}

}  // namespace
}  // namespace tolva::Records::Testing
