#include "EditsFixture.hpp"
#include "TwoDevicesFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class ApplyRecordingTest : public TwoDevicesTest {
 protected:
  Folder folder;
  Session session;

  // A session made on `a` with its manifest, arrived on `b`.
  void SetUp() override {
    TwoDevicesTest::SetUp();
    folder = a.makeFolder();
    session = a.makeSession(folder.id);
    a.store->setDuration(manifestWith({"first.seg"}), session.id);
    carry(a, b);
  }
};

TEST_F(ApplyRecordingTest, AManifestArrivesOnlyOnce) {
  ASSERT_TRUE(b.store->manifest(session.id));
  a.store->setDuration(manifestWith({"second.seg"}), session.id);
  carry(a, b);
  EXPECT_EQ(b.store->manifest(session.id)->allSegments().front().fileName, "first.seg");
}

// A move wraps the same session key under another folder's key: different
// bytes, same key, nothing to destroy.
TEST_F(ApplyRecordingTest, AMoveElsewhereKeepsEverything) {
  const auto target = a.makeFolder();
  const auto keyBefore = b.store->sessionKey(session.id);
  a.store->moveSession(session.id, target.id);
  const auto outcome = carry(a, b);
  EXPECT_TRUE(outcome.removedFiles.empty());
  EXPECT_EQ(b.store->session(session.id)->folderID, target.id);
  EXPECT_EQ(b.store->sessionKey(session.id).symmetricKey, keyBefore.symmetricKey);
  EXPECT_TRUE(b.store->manifest(session.id));
}

TEST_F(ApplyRecordingTest, AnUnknownModeIsHeldAndWritesNothing) {
  const auto id = Uuid::random();
  const auto key = a.store->read([&](Database& database) { return a.store->folderKey(database, folder.id); });
  const RecordingSyncPayload payload{id,
                                     folder.id,
                                     clockAt(2000),
                                     "dance",
                                     1,
                                     std::nullopt,
                                     std::nullopt,
                                     clockAt(3000),
                                     a.vault->newSessionKey(id, key).second.bytes,
                                     {},
                                     std::nullopt,
                                     a.id(),
                                     std::nullopt,
                                     clockAt(4000),
                                     a.id()};
  EXPECT_EQ(b.store->applyIncoming({record(SyncRecordType::recording, id, payload)}, {}, withKey).heldCount, 1);
  EXPECT_FALSE(b.store->session(id));
}

// A deleted cloud copy of an edit comes back only from a device that holds
// the recording's sound.
TEST_F(ApplyRecordingTest, AnEditsCloudDeletionResendsItOnlyWithTheSound) {
  const SmallTranscript transcript;
  a.store->saveMachineTranscript(transcript.machine, session.id);
  const auto edit = a.store->appendEdit({EditAction::SetText{transcript.a, "x"}}, session.id, clockAt(50));
  const SyncRecordReference deletion{SyncRecordType::edit, recordName(SyncRecordType::edit, edit.id)};
  for (const auto state : {SoundState::inCloud, SoundState::sending}) {
    SCOPED_TRACE(TolvaCore::rawValue(state));
    a.store->forgetCloudState(clockAt(60));
    carry(a, b);
    b.clearPending();
    b.store->setSoundState(state, session.id);
    b.store->applyIncoming({}, {deletion}, withKey);
    const auto pending = b.pendingRows();
    EXPECT_EQ(pending.size(), state == SoundState::inCloud ? 0u : 1u);
    if (!pending.empty()) {
      EXPECT_EQ(std::get<1>(pending[0]), edit.id);
    }
    EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sync_record WHERE record_name = ?", {deletion.name}), 0);
  }
}

}  // namespace
}  // namespace tolva::Records::Testing
