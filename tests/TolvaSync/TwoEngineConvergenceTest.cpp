// Two devices, each with its own record store, vault and engine, sharing one
// in-memory cloud: whatever either side makes arrives on the other, whatever
// happens to the cloud in between.
#include "SyncPeer.hpp"

#include "Records/AuditDetails.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using Records::EditAction;
using Records::Testing::SmallTranscript;

// What one device holds of the library, to compare two devices.
struct LibraryView {
  std::vector<std::pair<Uuid, std::string>> folders;
  std::map<Uuid, std::string> sessions;
  std::map<Uuid, std::vector<Records::TranscriptEdit>> edits;
  std::set<Uuid> logEntries;

  bool operator==(const LibraryView&) const = default;
};

LibraryView viewOf(SyncPeer& peer) {
  LibraryView view;
  for (const auto& folder : peer.store->folders()) {
    view.folders.emplace_back(folder.id, folder.name);
    for (const auto& session : peer.store->sessions(folder.id)) {
      view.sessions[session.id] = session.title;
      view.edits[session.id] = peer.store->edits(session.id);
    }
  }
  for (const auto& entry : peer.store->auditEntries(Records::AuditScope::everything()))
    view.logEntries.insert(entry.id);
  return view;
}

class TwoEngineConvergenceTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer a{cloud};
  SyncPeer b{cloud, a.sharingKeys()};
  SmallTranscript transcript;

  void SetUp() override {
    cloud->setClock(Date{fineMoment});
    ASSERT_EQ(a.engine->turnOn().kind, SyncStart::Kind::started);
    a.engine->sync();
    ASSERT_EQ(b.engine->turnOn().kind, SyncStart::Kind::joined);
    settle();
  }

  // Exchanges until neither side has anything left to send.
  void settle() {
    for (int round = 0; round < 4; ++round) {
      a.engine->sync();
      b.engine->sync();
    }
  }

  // A folder with one transcribed session and one correction, made at
  // moments finer than a microsecond.
  std::pair<Records::Folder, Records::Session> transcribedSession(SyncPeer& peer, std::string title) {
    const auto folder = peer.store->createFolder(TolvaCore::FolderKind::patient, "P-" + title, "Folder " + title, "en",
                                                 {}, std::nullopt, "", Uuid::random(), peer.later(1.25));
    const auto session =
        peer.store->createSession(folder.id, peer.later(0.5), TolvaCore::RecordingMode::session, std::nullopt, "en",
                                  title, false, std::nullopt, Uuid::random(), peer.later(0.5));
    peer.store->saveMachineTranscript(transcript.machine, session.id);
    peer.store->appendEdit({EditAction::SetText{transcript.a, "Hello there"}}, session.id, peer.later(0.3333333));
    return {folder, session};
  }

  void logExport(SyncPeer& peer, const Uuid& sessionID) {
    peer.store->addAuditEntry(Records::AuditKind::exported, std::nullopt, sessionID, {}, peer.later(2.0000001));
  }

  void expectConverged() {
    const auto left = viewOf(a);
    const auto right = viewOf(b);
    EXPECT_EQ(left.folders, right.folders);
    EXPECT_EQ(left.sessions, right.sessions);
    EXPECT_EQ(left.edits, right.edits);
    EXPECT_EQ(left.logEntries, right.logEntries);
    EXPECT_EQ(a.store->pendingChangeCount(), 0);
    EXPECT_EQ(b.store->pendingChangeCount(), 0);
  }
};

TEST_F(TwoEngineConvergenceTest, InterleavedChangesFromBothSidesMeet) {
  const auto [folder, session] = transcribedSession(a, "First");
  a.engine->sync();
  b.engine->sync();
  ASSERT_TRUE(b.store->session(session.id));

  // Apart: each side corrects another segment and adds its own things.
  b.store->appendEdit({EditAction::SetText{transcript.b, "How are you doing"}}, session.id, b.later(3.1));
  a.store->appendEdit({EditAction::SetText{transcript.c, "Fine, thanks"}}, session.id, a.later(3.2));
  logExport(a, session.id);
  const auto [otherFolder, otherSession] = transcribedSession(b, "Second");
  b.engine->sync();
  a.engine->sync();
  b.engine->sync();
  expectConverged();
  EXPECT_EQ(a.store->edits(session.id).size(), 3u);
  ASSERT_TRUE(a.store->session(otherSession.id));

  // Deletions cross too, and their tombstones keep the items from coming back.
  b.store->deleteSession(session.id, b.later(1));
  a.store->deleteFolder(otherFolder.id, a.later(1));
  settle();
  expectConverged();
  EXPECT_FALSE(a.store->session(session.id));
  EXPECT_FALSE(b.store->folder(otherFolder.id));
  EXPECT_TRUE(a.store->tombstoneIDs().contains(session.id));
  EXPECT_TRUE(b.store->tombstoneIDs().contains(otherFolder.id));
}

TEST_F(TwoEngineConvergenceTest, ASideThatWasOfflineCatchesUp) {
  b.database->offline = true;
  const auto [folder, session] = transcribedSession(a, "Made while b was away");
  a.engine->sync();
  const auto [mine, mySession] = transcribedSession(b, "Made offline");
  EXPECT_THROW(b.engine->sync(), CloudUnreachable);
  EXPECT_EQ(b.engine->state(), SyncState::active);
  EXPECT_FALSE(b.store->session(session.id));

  b.database->offline = false;
  settle();
  expectConverged();
  EXPECT_TRUE(b.store->session(session.id));
  EXPECT_TRUE(a.store->session(mySession.id));
}

TEST_F(TwoEngineConvergenceTest, AFullCloudHoldsChangesBackUntilThereIsRoom) {
  cloud->setRecordLimit(static_cast<std::int64_t>(cloud->allRecords().size()));
  const auto [folder, session] = transcribedSession(a, "Too much");
  a.engine->sync();
  EXPECT_EQ(a.engine->state(), SyncState::storageFull);
  const auto problem = a.engine->problem();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, SyncProblem::Kind::storageFull);
  EXPECT_EQ(problem->recordingsOnThisDeviceOnly, 1);
  EXPECT_GT(a.store->pendingChangeCount(), 0);

  cloud->setRecordLimit(std::nullopt);
  a.engine->sync();
  EXPECT_EQ(a.engine->state(), SyncState::active);
  EXPECT_FALSE(a.engine->problem());
  settle();
  expectConverged();
  EXPECT_TRUE(b.store->session(session.id));
}

TEST_F(TwoEngineConvergenceTest, ALibraryDeletedFromOneDeviceLeavesTheOtherItsCopyAndBothCanStartAgain) {
  const auto [folder, session] = transcribedSession(a, "Kept");
  settle();
  a.engine->turnOff(true);
  b.engine->sync();
  EXPECT_EQ(b.engine->state(), SyncState::off);
  EXPECT_FALSE(b.store->isSyncEnabled());
  EXPECT_TRUE(b.store->session(session.id));  // the key is still here: nothing erased
  EXPECT_EQ(b.store->zoneDeletedAt(), b.clock->currentDate());

  // Both turn sync on again; the second one's copies meet the first one's in
  // the cloud and merge.
  logExport(b, session.id);
  ASSERT_EQ(a.engine->turnOn().kind, SyncStart::Kind::joined);
  a.engine->sync();
  ASSERT_EQ(b.engine->turnOn().kind, SyncStart::Kind::joined);
  EXPECT_FALSE(b.store->zoneDeletedAt());
  settle();
  expectConverged();
}

TEST_F(TwoEngineConvergenceTest, ALibraryDeletedEverywhereIsErasedOnTheOtherDevice) {
  const auto [folder, session] = transcribedSession(a, "Gone");
  settle();
  ASSERT_TRUE(b.store->session(session.id));
  a.engine->deleteEverything(DeletionScope::everywhere);
  b.engine->sync();
  EXPECT_EQ(b.engine->state(), SyncState::off);
  EXPECT_FALSE(b.store->folder(folder.id));
  EXPECT_FALSE(b.store->session(session.id));
}

TEST_F(TwoEngineConvergenceTest, APurgedCloudTurnsSyncOffAndKeepsBothLibraries) {
  const auto [folder, session] = transcribedSession(a, "Purged");
  settle();
  cloud->purgeZone();
  a.engine->sync();
  b.engine->sync();
  EXPECT_EQ(a.engine->state(), SyncState::off);
  EXPECT_EQ(b.engine->state(), SyncState::off);
  EXPECT_TRUE(a.store->session(session.id));
  EXPECT_TRUE(b.store->session(session.id));
  EXPECT_FALSE(b.store->zoneDeletedAt());  // no watch: the key was never in question
}

TEST_F(TwoEngineConvergenceTest, AResetOfEncryptedDataUploadsEverythingAgain) {
  const auto [folder, session] = transcribedSession(a, "Reset");
  settle();
  cloud->resetEncryptedData();
  const auto [later, laterSession] = transcribedSession(b, "After the reset");
  a.engine->sync();
  EXPECT_EQ(a.engine->state(), SyncState::active);
  settle();
  expectConverged();
  EXPECT_TRUE(a.store->session(laterSession.id));
  // The cloud holds the whole library again, key check included.
  EXPECT_TRUE(cloud->read([](const InMemoryCloud::State& state) { return state.keyCheck.has_value(); }));
  EXPECT_TRUE(a.database->inner().readListing());
}

TEST_F(TwoEngineConvergenceTest, RecordsWaitForAKeyThatArrivesLater) {
  const auto key = a.keys->readLibraryKey();
  ASSERT_TRUE(key);
  // A third device joins, then runs on without the key (as after losing it).
  SyncPeer c{cloud};
  c.engine->join(*key);
  settle();
  c.engine->sync();
  c.keys->deleteLibraryKey();
  c.restart();
  c.engine->start();
  EXPECT_EQ(c.engine->state(), SyncState::keyMissing);
  EXPECT_EQ(c.engine->problem(), SyncProblem::plain(SyncProblem::Kind::libraryKeyMissing));

  const auto [folder, session] = transcribedSession(a, "Needs the key");
  a.engine->sync();
  const auto [own, ownSession] = transcribedSession(c, "Made without the key");
  c.engine->sync();
  EXPECT_FALSE(c.store->folder(folder.id));  // held until the key is here
  EXPECT_GT(c.store->pendingChangeCount(), 0);  // nothing of c's is sent while the key is missing
  a.engine->sync();
  EXPECT_FALSE(a.store->folder(own.id));

  c.keys->saveLibraryKey(*key);
  EXPECT_TRUE(c.engine->checkForLibraryKey());
  EXPECT_EQ(c.engine->state(), SyncState::active);
  EXPECT_FALSE(c.engine->problem());
  EXPECT_TRUE(c.store->session(session.id));
  c.engine->sync();
  a.engine->sync();
  EXPECT_TRUE(a.store->session(ownSession.id));
}

TEST_F(TwoEngineConvergenceTest, AChangedAccountWaitsForTheUserAndTheLibraryMoves) {
  const auto [folder, session] = transcribedSession(a, "Moving");
  settle();
  cloud->switchAccount("account-2");
  // A new run of each device finds the cloud under another account.
  a.restart();
  b.restart();
  a.engine->start();
  b.engine->start();
  EXPECT_EQ(a.engine->state(), SyncState::differentAccount);
  EXPECT_EQ(b.engine->problem(), SyncProblem::plain(SyncProblem::Kind::differentAccount));
  const auto [apart, apartSession] = transcribedSession(b, "Made while undecided");

  // Both move the library to the new account; the second meets the first's
  // copies there and merges.
  a.engine->moveLibraryToNewAccount();
  EXPECT_EQ(a.engine->state(), SyncState::active);
  a.engine->sync();
  b.engine->moveLibraryToNewAccount();
  settle();
  expectConverged();
  EXPECT_TRUE(a.store->session(apartSession.id));
  EXPECT_EQ(a.store->accountFingerprint(), SyncEngine::fingerprint("account-2"));

  // After a further restart the new account is the library's own.
  a.restart();
  a.engine->start();
  EXPECT_EQ(a.engine->state(), SyncState::active);
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
