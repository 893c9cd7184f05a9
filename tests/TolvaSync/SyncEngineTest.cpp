// One engine over its own store, key store and a cloud it shares with
// nobody (or with a second database standing in for another device).
#include "SyncPeer.hpp"

#include "Records/SyncError.hpp"
#include "TolvaSync/SyncTrace.hpp"
#include "Vault/LibraryKeyError.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

// A problem stream's element that says: no problem.
const std::optional<std::optional<SyncProblem>> noProblem{std::in_place};

class SyncEngineTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer peer{cloud};
  SyncEngine& engine() { return *peer.engine; }

  SealedSyncRecord someRecord(std::string name) {
    return {Records::SyncRecordType::folder, std::move(name), 1, Bytes{1}, std::nullopt, Uuid::random(), Date{1}};
  }
};

TEST_F(SyncEngineTest, AFreshEngineIsOffAndSaysSoAtOnce) {
  EXPECT_EQ(engine().state(), SyncState::off);
  auto states = engine().states();
  auto problems = engine().problems();
  auto arrivals = engine().arrivals();
  EXPECT_EQ(states.tryNext(), SyncState::off);
  EXPECT_EQ(problems.tryNext(), noProblem);
  EXPECT_FALSE(arrivals.tryNext());
  EXPECT_TRUE(engine().nextBatch().isEmpty());
}

TEST_F(SyncEngineTest, OnlyChangesOfStateReachStateObservers) {
  auto states = engine().states();
  states.tryNext();
  ASSERT_EQ(engine().turnOn().kind, SyncStart::Kind::started);
  EXPECT_EQ(states.tryNext(), SyncState::active);
  // The first start signed in without a stored account: it is remembered.
  EXPECT_EQ(peer.store->accountFingerprint(), SyncEngine::fingerprint("account-1"));

  peer.database->inner().sendChanges();
  EXPECT_FALSE(peer.database->inner().waiting());
  // The same account again: no new state, but the cloud is told changes wait.
  peer.database->inner().announceAccountChange(CloudAccountChange::signedIn("account-1"));
  EXPECT_FALSE(states.tryNext());
  EXPECT_TRUE(peer.database->inner().waiting());

  peer.database->inner().announceAvailability(false);
  EXPECT_EQ(states.tryNext(), SyncState::unavailable);
  EXPECT_FALSE(engine().problem());
  peer.database->inner().announceAccountChange(CloudAccountChange::signedOut());
  EXPECT_EQ(engine().problem(), SyncProblem::plain(SyncProblem::Kind::signedOut));
}

TEST_F(SyncEngineTest, AFullSoundStorageIsAProblemOnlyWhileItLasts) {
  engine().turnOn();
  auto problems = engine().problems();
  problems.tryNext();
  engine().soundStorage(true);
  engine().soundStorage(true);
  EXPECT_EQ(problems.tryNext(), std::optional(std::optional(SyncProblem::storageFull(0))));
  EXPECT_FALSE(problems.tryNext());
  engine().soundStorage(false);
  EXPECT_EQ(problems.tryNext(), noProblem);
  // Turning off clears the flag.
  engine().soundStorage(true);
  engine().turnOff(false);
  EXPECT_FALSE(engine().problem());
}

TEST_F(SyncEngineTest, ASendReportThatMetAFullCloudSignalsOnlyThat) {
  peer.makeFolder();
  engine().turnOn();
  engine().sync();
  ASSERT_FALSE(cloud->allRecords().empty());
  const auto synced = engine().lastSyncDate();
  peer.later(10);
  engine().handle({CloudEvent::Sent{{cloud->allRecords().front()},
                                    {},
                                    {CloudSendFailure::storageFull({Records::SyncRecordType::folder, "x"})}}});
  EXPECT_EQ(engine().state(), SyncState::storageFull);
  EXPECT_EQ(engine().lastSyncDate(), synced);

  // Only refusals of another kind: no signal.
  engine().handle({CloudEvent::Sent{{}, {}, {CloudSendFailure::other({Records::SyncRecordType::folder, "x"})}}});
  EXPECT_EQ(engine().state(), SyncState::storageFull);
  engine().handle({CloudEvent::Sent{{}, {{Records::SyncRecordType::folder, "gone"}}, {}}});
  EXPECT_EQ(engine().state(), SyncState::active);
  EXPECT_EQ(engine().lastSyncDate(), peer.clock->currentDate());
}

TEST_F(SyncEngineTest, ABatchThatNeedsTheMissingKeyTurnsToKeyMissing) {
  engine().turnOn();
  engine().sync();
  peer.keys->deleteLibraryKey();
  peer.makeFolder();
  engine().send();
  EXPECT_EQ(engine().state(), SyncState::keyMissing);
  EXPECT_GT(peer.store->pendingChangeCount(), 0);
  // Nothing at all goes out while the key is missing.
  EXPECT_TRUE(engine().nextBatch().isEmpty());
}

TEST_F(SyncEngineTest, ArrivalsHeldWhileLockedAreAppliedAfterTheUnlock) {
  engine().turnOn();
  engine().sync();
  auto arrivals = engine().arrivals();
  // Another device's deletion of a record, fetched while the vault is locked.
  cloud->putRecord(someRecord("elsewhere"));
  peer.vault->lock();
  engine().sync();
  EXPECT_FALSE(arrivals.tryNext());
  const auto before = engine().lastSyncDate();
  peer.later(5);
  peer.vault->unlock("test");
  engine().vaultUnlocked();
  EXPECT_TRUE(arrivals.tryNext());
  EXPECT_NE(engine().lastSyncDate(), before);
  EXPECT_EQ(engine().lastSyncDate(), peer.clock->currentDate());
}

TEST_F(SyncEngineTest, StartFollowsTheStoreAndTheKeyStore) {
  engine().start();
  EXPECT_EQ(engine().state(), SyncState::off);
  EXPECT_EQ(peer.database->inner().fetches(), 0);

  engine().turnOn();
  peer.keys->deleteLibraryKey();
  peer.makeFolder();
  peer.restart();
  engine().start();
  EXPECT_EQ(engine().state(), SyncState::keyMissing);
  EXPECT_TRUE(peer.database->inner().waiting());
}

TEST_F(SyncEngineTest, TheZoneDeletionWatchErasesOnlyWhenTheKeyWentWithinADay) {
  engine().turnOn();
  const auto folder = peer.makeFolder();
  const auto session = peer.makeSession(folder.id);
  struct Case {
    double secondsAgo;
    bool keyPresent;
    bool erased;
    bool watchKept;
  };
  for (const auto& c : {Case{86401, false, false, false}, Case{3600, true, false, true},
                        Case{86400, false, true, false}}) {
    ASSERT_TRUE(peer.store->session(session.id) || c.erased);
    peer.store->setZoneDeleted(peer.clock->currentDate().advanced(-c.secondsAgo));
    if (c.keyPresent) {
      if (!peer.keys->readLibraryKey()) peer.keys->saveLibraryKey(Vault::LibraryKey::generate());
    } else {
      peer.keys->deleteLibraryKey();
    }
    peer.restart();
    engine().start();
    EXPECT_EQ(peer.store->session(session.id).has_value(), !c.erased) << c.secondsAgo;
    EXPECT_EQ(peer.store->zoneDeletedAt().has_value(), c.watchKept) << c.secondsAgo;
  }
}

TEST_F(SyncEngineTest, JoiningWithAnotherLibrarysKeyChangesNothing) {
  peer.makeFolder();
  engine().turnOn();
  engine().sync();
  SyncPeer newcomer{cloud};
  EXPECT_EQ(newcomer.engine->turnOn().kind, SyncStart::Kind::needsKey);
  EXPECT_FALSE(newcomer.store->isSyncEnabled());
  EXPECT_TRUE(throwsError([&] { newcomer.engine->join(Vault::LibraryKey::generate()); },
                          Records::SyncError::wrongLibraryKey()));
  EXPECT_FALSE(newcomer.keys->readLibraryKey());
  EXPECT_EQ(newcomer.engine->state(), SyncState::off);
  EXPECT_FALSE(newcomer.engine->checkForLibraryKey());
}

TEST_F(SyncEngineTest, ACloudDeletionThatFailsKeepsSyncOnWhenTurningOff) {
  engine().turnOn();
  peer.database->deletionFails = true;
  EXPECT_THROW(engine().turnOff(true), CloudUnreachable);
  EXPECT_TRUE(peer.store->isSyncEnabled());
  EXPECT_EQ(engine().state(), SyncState::active);
}

TEST_F(SyncEngineTest, DeletingEverywhereErasesHereEvenWhenTheCloudFails) {
  engine().turnOn();
  const auto folder = peer.makeFolder();
  peer.database->deletionFails = true;
  EXPECT_THROW(engine().deleteEverything(DeletionScope::everywhere), CloudUnreachable);
  EXPECT_FALSE(peer.store->folder(folder.id));
  EXPECT_EQ(engine().state(), SyncState::off);
  EXPECT_FALSE(peer.keys->readLibraryKey());
}

TEST_F(SyncEngineTest, LeavingWhileTheKeyIsMissingSendsNothing) {
  engine().turnOn();
  engine().sync();
  peer.keys->deleteLibraryKey();
  peer.restart();
  engine().start();
  ASSERT_EQ(engine().state(), SyncState::keyMissing);
  const auto before = cloud->read([](const InMemoryCloud::State& state) { return state.log.size(); });
  engine().deleteEverything(DeletionScope::thisDeviceOnly);
  EXPECT_EQ(cloud->read([](const InMemoryCloud::State& state) { return state.log.size(); }), before);
  EXPECT_EQ(engine().state(), SyncState::off);
}

TEST_F(SyncEngineTest, LeavingFromThisDeviceHidesTheKeyAndTellsTheOthers) {
  SyncPeer other{cloud, peer.sharingKeys()};
  engine().turnOn();
  peer.store->updateThisDevice("Zed", "Mac", Records::SyncDeviceTier::transcribes, peer.later(1));
  engine().sync();
  other.engine->turnOn();
  other.store->updateThisDevice("Alpha", "Mac", Records::SyncDeviceTier::transcribes, other.later(1));
  for (int round = 0; round < 2; ++round) {
    engine().sync();
    other.engine->sync();
  }
  const auto entries = engine().devices();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].isThisDevice);  // first although its name sorts last
  EXPECT_EQ(entries[0].device.name, "Zed");

  engine().deleteEverything(DeletionScope::thisDeviceOnly);
  EXPECT_FALSE(peer.keys->readLibraryKey());
  EXPECT_TRUE(other.keys->readLibraryKey());
  other.engine->sync();
  ASSERT_EQ(other.engine->devices().size(), 1u);
  EXPECT_TRUE(engine().devices().empty());
  EXPECT_FALSE(engine().estimatedCloudBytes());
  EXPECT_TRUE(other.engine->estimatedCloudBytes());
}

TEST_F(SyncEngineTest, ApplyWritesATraceLineOnlyWhenASinkIsInstalled) {
  std::vector<std::string> lines;
  SyncTrace::install([&](const std::string& line) { lines.push_back(line); });
  engine().turnOn();
  engine().sync();
  cloud->putRecord(someRecord("one"));
  engine().sync();
  SyncTrace::install(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "store takes changed 1 deleted 0");
}

TEST_F(SyncEngineTest, AStreamThatOutlivesItsEngineEndsQuietly) {
  auto states = engine().states();
  peer.engine.reset();
  EXPECT_EQ(states.tryNext(), SyncState::off);
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
