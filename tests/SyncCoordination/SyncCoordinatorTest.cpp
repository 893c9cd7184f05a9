#include "CoordinatorDevice.hpp"

#include "Records/EditsFixture.hpp"

namespace tolva::SyncCoordination::Testing {
namespace {

using namespace std::chrono_literals;

class SyncCoordinatorTest : public ::testing::Test {
 protected:
  std::shared_ptr<TolvaSync::InMemoryCloud> cloud = std::make_shared<TolvaSync::InMemoryCloud>();
  Vault::InMemoryLibraryKeyStore account;
  CoordinatorDevice device{cloud, account};
  SyncCoordinator& coordinator = *device.coordinator;

  // Open, unlocked, with sync on; the rounds that took are counted from here.
  int syncing() {
    device.openAndUnlock();
    device.turnOn();
    EXPECT_TRUE(eventually([&] { return !coordinator.isSyncing() && coordinator.status().isOn; }));
    return device.sound->wakes();
  }
};

TEST_F(SyncCoordinatorTest, WithoutACloudSyncStaysClosedAndRequestsDoNothing) {
  CoordinatorDevice alone{nullptr, account};
  alone.openAndUnlock();
  auto& closed = *alone.coordinator;
  EXPECT_EQ(closed.availability(), SyncAvailability::unavailableInThisBuild);
  EXPECT_FALSE(closed.service());
  EXPECT_EQ(closed.status(), SyncUI::SyncStatus::off());
  closed.scheduleSync();
  closed.syncNow();
  EXPECT_FALSE(closed.isSyncing());
  EXPECT_EQ(alone.sound->wakes(), 0);
  EXPECT_EQ(closed.prepareSound(Uuid::random()), SoundForPlayback::ready);
  EXPECT_FALSE(closed.transcribeHere(Uuid::random()));
  EXPECT_FALSE(closed.transcriptWait(Uuid::random()));
}

TEST_F(SyncCoordinatorTest, OpeningTwiceLeavesOneServiceAndClosingEndsItsSubscribers) {
  std::vector<SyncCoordinator::Change> changes;
  std::mutex changesLock;
  coordinator.setOnChange([&](SyncCoordinator::Change change) {
    std::lock_guard guard(changesLock);
    changes.push_back(change);
  });
  coordinator.open(device.library());
  const auto first = coordinator.service();
  auto stream = first->statusUpdates();
  coordinator.open(device.library());
  EXPECT_TRUE(coordinator.isAvailable());
  EXPECT_NE(coordinator.service(), first);
  EXPECT_TRUE(stream->next());  // the first status, then the end
  EXPECT_FALSE(stream->next());
  EXPECT_TRUE(coordinator.isUnlocked());  // as the vault was when sync opened
  coordinator.close();
  EXPECT_EQ(coordinator.availability(), SyncAvailability::unavailableInThisBuild);
  EXPECT_FALSE(coordinator.service());
  coordinator.setOnChange(nullptr);
  std::lock_guard guard(changesLock);
  EXPECT_EQ(std::count(changes.begin(), changes.end(), SyncCoordinator::Change::availability), 4);
}

TEST_F(SyncCoordinatorTest, WhileSyncIsOffARunTouchesNeitherTheSoundNorTheDeviceEntry) {
  device.openAndUnlock();  // the unlock writes the entry once
  device.eligibility->tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  coordinator.syncNow();
  EXPECT_EQ(device.sound->wakes(), 0);
  EXPECT_EQ(device.store->syncDevices().at(0).tier, Records::SyncDeviceTier::transcribes);
  EXPECT_TRUE(coordinator.canOfferSync());
  EXPECT_EQ(coordinator.status().isOn, false);
}

TEST_F(SyncCoordinatorTest, ManyChangesWithinTheDebounceGiveOneRun) {
  const int before = syncing();
  for (int i = 0; i < 20; ++i) coordinator.scheduleSync();
  // The periodic run and the delayed run both wait on the clock.
  device.clock->waitForSleepers(2);
  device.clock->advance(399ms);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(device.sound->wakes(), before);
  device.clock->advance(1ms);
  ASSERT_TRUE(eventually([&] { return device.sound->wakes() == before + 1 && !coordinator.isSyncing(); }));
  // The pending run is cleared before it runs: a new change schedules a new run.
  coordinator.scheduleSync();
  device.clock->waitForSleepers(2);
  device.clock->advance(400ms);
  ASSERT_TRUE(eventually([&] { return device.sound->wakes() == before + 2; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(device.sound->wakes(), before + 2);
}

TEST_F(SyncCoordinatorTest, ARunSendsBeforeAndAfterTheSoundRoundAndRequestsDuringItAddOnePass) {
  syncing();
  const auto folder = device.store->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {},
                                                 std::nullopt, "", Uuid::random(), device.clock->currentDate());
  std::optional<std::size_t> recordsAtRound;
  device.sound->duringRound = [&] {
    if (recordsAtRound) return;
    recordsAtRound = cloud->allRecords().size();
    // A change made during the round leaves with the run's second send.
    device.store->createSession(folder.id, device.clock->currentDate(), TolvaCore::RecordingMode::session,
                                std::nullopt, "he", "Made during the round", false, std::nullopt, Uuid::random(),
                                device.clock->currentDate());
  };
  const auto recordsBefore = cloud->allRecords().size();
  const int wakes = device.sound->wakes();
  device.sound->hold(true);
  std::thread run([&] { coordinator.syncNow(); });
  device.sound->waitForCalls(wakes + 1);
  // Three requests while the run waits: each returns at once.
  for (int i = 0; i < 3; ++i) coordinator.syncNow();
  EXPECT_TRUE(coordinator.isSyncing());
  device.sound->hold(false);
  run.join();

  EXPECT_EQ(device.sound->wakes(), wakes + 2);  // one extra pass, not three
  ASSERT_TRUE(recordsAtRound);
  EXPECT_GT(*recordsAtRound, recordsBefore);        // the folder went before the round
  EXPECT_GT(cloud->allRecords().size(), *recordsAtRound);  // the session after it
  EXPECT_TRUE(eventually([&] { return coordinator.status().recordingCount == 1; }));
  EXPECT_FALSE(coordinator.isSyncing());
}

TEST_F(SyncCoordinatorTest, JobsWaitingIsToldOnlyForNewUnfinishedSessions) {
  syncing();
  int told = 0;
  coordinator.setOnJobsWaiting([&] { ++told; });
  const auto folder = device.store->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {},
                                                 std::nullopt, "", Uuid::random(), device.clock->currentDate());
  auto session = [&] {
    return device.store->createSession(folder.id, device.clock->currentDate(), TolvaCore::RecordingMode::session,
                                       std::nullopt, "he", "S", false, std::nullopt, Uuid::random(),
                                       device.clock->currentDate());
  };
  const auto a = session();
  coordinator.checkResumePoints();
  EXPECT_EQ(told, 1);
  coordinator.checkResumePoints();
  EXPECT_EQ(told, 1);
  session();
  coordinator.checkResumePoints();
  EXPECT_EQ(told, 2);
  device.store->setStage(TolvaCore::JobStage::readyForReview, a.id);
  coordinator.checkResumePoints();
  EXPECT_EQ(told, 2);
  coordinator.libraryLocked();
  session();
  coordinator.checkResumePoints();
  EXPECT_EQ(told, 2);  // not while locked
}

TEST_F(SyncCoordinatorTest, TheDeviceEntryIsWrittenOnlyWhenItChanges) {
  syncing();
  const auto written = device.store->syncDevices();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].name, "Desk");
  EXPECT_EQ(written[0].kind, "Mac");
  const auto pending = device.store->pendingChangeCount();
  coordinator.refreshThisDevice();
  EXPECT_EQ(device.store->pendingChangeCount(), pending);

  device.eligibility->tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  coordinator.refreshThisDevice();
  EXPECT_EQ(device.store->syncDevices()[0].tier, Records::SyncDeviceTier::readsAndRecordsOnly);
  EXPECT_EQ(coordinator.assessment()->tier, DeviceCapacity::DeviceTier::readsAndRecordsOnly);
}

}  // namespace
}  // namespace tolva::SyncCoordination::Testing
