#include "EditsFixture.hpp"
#include "TwoDevicesFixture.hpp"
#include "Records/SyncSchema.hpp"

#include <cmath>

namespace tolva::Records::Testing {
namespace {

using TolvaCore::JobStage;

class ApplyIncomingTest : public TwoDevicesTest {
 protected:
  SmallTranscript transcript;

  // A folder and a transcribed session with one text edit, made on `a` and
  // carried to `b`.
  std::pair<Folder, Session> sharedSession() {
    const auto folder = a.makeFolder();
    const auto session = a.makeSession(folder.id);
    a.store->saveMachineTranscript(transcript.machine, session.id);
    a.store->appendEdit({EditAction::SetText{transcript.a, "Hi world"}}, session.id, clockAt(50));
    carry(a, b);
    return {folder, session};
  }
};

TEST_F(ApplyIncomingTest, ReplayedHistoryArrivesWholeAndIsNotSentBack) {
  const auto folder = a.makeFolder();
  const auto session = a.makeSession(folder.id);
  a.store->saveMachineTranscript(transcript.machine, session.id);
  a.store->appendEdit({EditAction::SetText{transcript.a, "Hi world"}}, session.id, clockAt(50));
  a.store->appendEdit({EditAction::SetText{transcript.c, "Good"}}, session.id, clockAt(60));

  const auto outcome = carry(a, b);
  EXPECT_EQ(outcome.heldCount, 0);
  EXPECT_EQ(outcome.changedSessions, std::set<Uuid>{session.id});
  EXPECT_TRUE(outcome.removedFiles.empty());

  ASSERT_TRUE(b.store->folder(folder.id));
  EXPECT_EQ(b.store->folder(folder.id)->name, folder.name);
  const auto arrived = b.store->session(session.id);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->title, session.title);
  EXPECT_EQ(arrived->stage, JobStage::readyForReview);
  EXPECT_EQ(b.store->originDevice(session.id), a.id());
  EXPECT_EQ(b.store->soundState(session.id), SoundState::inCloud);
  const auto reviewed = b.store->reviewedTranscript(session.id);
  ASSERT_TRUE(reviewed);
  EXPECT_EQ(b.store->edits(session.id), a.store->edits(session.id));
  // The applying mark kept the triggers quiet, and it is gone again.
  EXPECT_TRUE(b.pendingRows().empty());
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sync_state WHERE key = 'applying'"), 0);
  // Applying the same records again changes nothing.
  EXPECT_EQ(carry(a, b).heldCount, 0);
  EXPECT_EQ(b.store->edits(session.id).size(), 2u);
}

TEST_F(ApplyIncomingTest, RefusesWhileSyncIsOff) {
  b.store->resetSync();
  EXPECT_TRUE(throwsError([&] { b.store->applyIncoming({}, {}, withKey); }, SyncError::notEnabled()));
}

// A local save waiting to be sent against an incoming change of the same folder.
TEST_F(ApplyIncomingTest, LocalChangePrecedence) {
  const Uuid lowest = *Uuid::parse("00000000-0000-0000-0000-000000000001");
  const Uuid highest = *Uuid::parse("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF");
  struct Case {
    const char* name;
    double offset;  // incoming modifiedAt minus the pending save's time
    std::optional<Uuid> by;  // none: this device
    bool applied;
  };
  const Case cases[] = {
      {"earlier", -1, highest, false},          {"later", 1, lowest, true},
      {"same time, greater id", 0, highest, true}, {"same time, smaller id", 0, lowest, false},
      {"same time, this device", 0, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = a.makeFolder();
    carry(a, b);
    auto local = *b.store->folder(folder.id);
    local.name = "Local";
    b.store->updateFolder(local);
    const auto pending = b.pendingRows();
    ASSERT_EQ(pending.size(), 1u);
    const double changedAt = std::get<3>(pending[0]);

    auto payload = FolderSyncPayload{folder.id, "patient", folder.createdAt, {}, {}, Date{changedAt + c.offset},
                                     c.by.value_or(b.id())};
    payload.libraryWrappedKey = libraryKey.wrapFolderKey(
        b.vault->unwrapFolderKey(Vault::WrappedKey{b.store->read([&](Database& database) {
          return database.queryOne("SELECT wrapped_key FROM folder WHERE id = ?", {folder.id})->blob("wrapped_key");
        })}, folder.id),
        folder.id);
    payload.details = FolderDetails::of(local);
    payload.details.name = "Incoming";
    b.store->applyIncoming({record(SyncRecordType::folder, folder.id, payload)}, {}, withKey);

    EXPECT_EQ(b.store->folder(folder.id)->name, c.applied ? "Incoming" : "Local");
    EXPECT_EQ(b.pendingRows().size(), c.applied ? 0u : 1u);
    b.clearPending();
  }
}

TEST_F(ApplyIncomingTest, HeldRecordsAreReleasedByALaterPass) {
  const auto folder = a.makeFolder();
  const auto session = a.makeSession(folder.id);
  a.store->saveMachineTranscript(transcript.machine, session.id);
  a.store->appendEdit({EditAction::SetText{transcript.a, "Hi"}}, session.id, clockAt(50));
  const auto batch = sent(a);

  // Without the library key the folder waits, and all that depends on it.
  const auto first = b.store->applyIncoming(batch.saves, batch.deletes, withoutKey);
  EXPECT_GE(first.heldCount, 4);  // folder, recording, transcript, edit
  EXPECT_FALSE(b.store->session(session.id));

  // A record of a newer format is held, never opened, and stays counted.
  const auto newer = SealedSyncRecord{SyncRecordType::recording, recordName(SyncRecordType::recording, Uuid::random()),
                                      SyncSchema::version + 1, Bytes{1, 2, 3}, std::nullopt};
  const auto second = b.store->applyIncoming({newer}, {}, withKey);
  EXPECT_EQ(second.heldCount, 1);
  EXPECT_EQ(second.changedSessions, std::set<Uuid>{session.id});
  EXPECT_EQ(b.store->edits(session.id).size(), 1u);
  EXPECT_EQ(b.store->newerVersionHoldings().recordings, 1);

  // Records stored after a failed pass are retried by the next one.
  const auto other = a.makeFolder();
  const auto again = sent(a);
  b.store->saveRecordStates(again.saves);
  EXPECT_FALSE(b.store->folder(other.id));
  const auto third = b.store->applyIncoming({}, {}, withKey);
  EXPECT_EQ(third.heldCount, 1);
  EXPECT_TRUE(b.store->folder(other.id));
}

TEST_F(ApplyIncomingTest, AnUnopenableRecordIsHeldAndThePassGoesOn) {
  const auto folder = a.makeFolder();
  auto batch = sent(a);
  auto broken = batch.saves.front();
  broken.name = recordName(SyncRecordType::folder, Uuid::random());  // sealed for another name
  batch.saves.push_back(broken);
  const auto outcome = b.store->applyIncoming(batch.saves, {}, withKey);
  EXPECT_EQ(outcome.heldCount, 1);
  EXPECT_TRUE(b.store->folder(folder.id));
}

// Records the database would refuse, or whose times are not finite, are held
// like unreadable ones: the rest of the pass and every later pass go on.
TEST_F(ApplyIncomingTest, RecordsTheLibraryCannotTakeAreHeldAndLaterPassesRun) {
  // Named, not bound: clang 14 lets no lambda capture a structured binding.
  const auto shared = sharedSession();
  const Folder& folder = shared.first;
  const Session& session = shared.second;
  const auto good = a.makeFolder();
  const auto goodRecords = sent(a).saves;

  const auto editAt = [&](double at) {
    const TranscriptEdit edit{Uuid::random(), 9, Date{at}, {EditAction::SetText{transcript.b, "odd"}}, {}};
    return record(SyncRecordType::edit, edit.id, EditSyncPayload{session.id, edit, Date{at}, a.id(), std::nullopt});
  };
  const auto id = Uuid::random();
  const auto key = a.store->read([&](Database& database) { return a.store->folderKey(database, folder.id); });
  const auto wrapped = a.vault->newSessionKey(id, key).second;
  RecordingSyncPayload withoutDigest{id, folder.id, clockAt(2000), "session", 1, std::nullopt, std::nullopt,
                                     clockAt(3000), wrapped.bytes, {}, std::nullopt, a.id(), std::nullopt,
                                     clockAt(4000), a.id()};
  withoutDigest.sound = std::vector<SoundPartPayload>{{SoundPart{0, "p0.part", 0, 10, Bytes{}}, false}};
  auto emptyPayload = editAt(clockAt(70).secondsSinceReferenceDate);
  emptyPayload.payload.clear();

  auto batch = goodRecords;
  for (const auto& bad : {editAt(NAN), editAt(INFINITY), editAt(-INFINITY),
                          record(SyncRecordType::recording, id, withoutDigest), emptyPayload})
    batch.push_back(bad);
  const auto editsBefore = b.store->edits(session.id).size();

  SyncApplyOutcome outcome;
  ASSERT_NO_THROW(outcome = b.store->applyIncoming(batch, {}, withKey));
  EXPECT_EQ(outcome.heldCount, 5);
  EXPECT_TRUE(b.store->folder(good.id));
  EXPECT_FALSE(b.store->session(id));
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sound_part"), 0);
  EXPECT_EQ(b.store->edits(session.id).size(), editsBefore);
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sync_state WHERE key = 'applying'"), 0);

  // The held records are tried again and held again; what arrives meanwhile is applied.
  const auto later = a.makeFolder();
  SyncApplyOutcome next;
  ASSERT_NO_THROW(next = carry(a, b));
  EXPECT_EQ(next.heldCount, 5);
  EXPECT_TRUE(b.store->folder(later.id));
}

TEST_F(ApplyIncomingTest, TombstoneBeatsAConcurrentLocalSave) {
  const auto [folder, session] = sharedSession();
  auto local = *b.store->session(session.id);
  local.title = "Renamed here";
  b.store->updateSession(local);
  ASSERT_FALSE(b.pendingRows().empty());

  a.store->deleteSession(session.id, clockAt(70));
  const auto outcome = carry(a, b);
  EXPECT_FALSE(b.store->session(session.id));
  EXPECT_TRUE(outcome.changedSessions.contains(session.id));
  for (const auto& row : b.pendingRows()) EXPECT_NE(std::get<1>(row), session.id);
  EXPECT_TRUE(b.store->tombstoneIDs().contains(session.id));
}

TEST_F(ApplyIncomingTest, ARefusedRecordIsAnsweredWithADeletion) {
  const auto folder = a.makeFolder();
  const auto batch = sent(a);
  b.store->applyIncoming(batch.saves, {}, withKey);
  b.store->deleteFolder(folder.id, clockAt(80));
  b.clearPending();

  b.store->applyIncoming(batch.saves, {}, withKey);
  EXPECT_FALSE(b.store->folder(folder.id));
  const auto pending = b.pendingRows();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(std::get<0>(pending[0]), "Folder");
  EXPECT_EQ(std::get<2>(pending[0]), "delete");
}

TEST_F(ApplyIncomingTest, MergedEditsAreRenumberedByTime) {
  const Session session = sharedSession().second;
  // b's own edit log: the one from a at 50, then two made here.
  b.store->appendEdit({EditAction::SetText{transcript.b, "Who"}}, session.id, clockAt(70));
  b.store->appendEdit({EditAction::SetText{transcript.c, "Fine."}}, session.id, clockAt(90));
  // Two edits from a third device, made at 100 and 60.
  const auto other = Uuid::random();
  const auto incoming = [&](double at, std::string text) {
    const TranscriptEdit edit{
        Uuid::random(), 99, clockAt(at), {EditAction::SetText{transcript.b, std::move(text)}}, {}};
    return record(SyncRecordType::edit, edit.id, EditSyncPayload{session.id, edit, clockAt(at), other, std::nullopt});
  };
  const auto late = incoming(100, "late");
  const auto early = incoming(60, "early");
  b.store->applyIncoming({late, early}, {}, withKey);

  const auto rows = b.store->read([&](Database& database) {
    std::vector<double> ats;
    for (const auto& row : database.query("SELECT at FROM edit WHERE session_id = ? ORDER BY seq", {session.id}))
      ats.push_back(row.real("at"));
    return ats;
  });
  std::vector<double> expected;
  for (const double at : {50, 60, 70, 90, 100}) expected.push_back(clockAt(at).secondsSinceReferenceDate);
  EXPECT_EQ(rows, expected);
  // Each stored edit opens under its new number and carries it.
  const auto edits = b.store->edits(session.id);
  for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i].sequence, static_cast<std::int64_t>(i + 1));
  EXPECT_EQ(std::get<EditAction::SetText>(edits[1].action.value).text, "early");
  EXPECT_EQ(std::get<EditAction::SetText>(edits[4].action.value).text, "late");
}

// Names from another device that are not one plain component would make this
// device open or delete files elsewhere.
TEST_F(ApplyIncomingTest, AMaliciousFileNameIsRefusedAndNothingIsWritten) {
  const auto folder = a.makeFolder();
  carry(a, b);
  const auto id = Uuid::random();
  const auto key = a.store->read([&](Database& database) { return a.store->folderKey(database, folder.id); });
  const auto wrapped = a.vault->newSessionKey(id, key).second;
  const std::string evil = "../../records/records.sqlite";
  RecordingSyncPayload payload{id, folder.id, clockAt(2000), "session", 1, std::nullopt, std::nullopt, clockAt(3000),
                               wrapped.bytes, {}, std::nullopt, a.id(), std::nullopt, clockAt(4000), a.id()};
  auto withManifest = payload;
  withManifest.manifest = RecordsStore::encodePayload(manifestWith({"segment-0.seg", evil}));
  auto withPart = payload;
  withPart.sound = std::vector<SoundPartPayload>{{SoundPart{0, evil, 0, 10, Bytes(32, 1)}, true}};

  for (const auto* bad : {&withManifest, &withPart}) {
    const auto outcome = b.store->applyIncoming({record(SyncRecordType::recording, id, *bad)}, {}, withKey);
    EXPECT_EQ(outcome.heldCount, 1);
    EXPECT_FALSE(b.store->session(id));
    EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sound_part"), 0);
  }
  // A tombstone for it names no file to delete.
  const auto tombstone = record(SyncRecordType::tombstone, id, TombstoneSyncPayload{id, "recording", clockAt(5000)});
  EXPECT_TRUE(b.store->applyIncoming({tombstone}, {}, withKey).removedFiles.empty());
}

// A re-key that fails halfway must leave nothing under a key nobody holds.
TEST_F(ApplyIncomingTest, AnAbsorbedFailureUndoesTheWholeRecord) {
  const Session session = sharedSession().second;
  b.store->setDuration(manifestWith({"s0.seg"}), session.id);
  // The kept transcript no longer opens under b's key.
  b.store->write([&](Database& database) {
    database.execute("UPDATE artifact SET payload = x'00112233' WHERE session_id = ? AND kind = 'machineTranscript'",
                     {session.id});
  });
  b.clearPending();
  const auto keyBefore = b.store->sessionKey(session.id);
  a.store->destroyAudio(session.id, clockAt(90));
  const auto outcome = carry(a, b);

  EXPECT_GE(outcome.heldCount, 1);
  EXPECT_TRUE(outcome.removedFiles.empty());
  EXPECT_TRUE(b.store->manifest(session.id));
  EXPECT_EQ(b.store->sessionKey(session.id).symmetricKey, keyBefore.symmetricKey);
  EXPECT_FALSE(b.store->session(session.id)->audioDestroyedAt);
}

TEST_F(ApplyIncomingTest, SoundDestroyedElsewhereIsDestroyedHere) {
  const auto [folder, session] = sharedSession();
  b.store->setDuration(manifestWith({"s0.seg", "s1.seg"}), session.id);
  b.store->addStoredFile("exports/a.txt", StoredFileKind::other, 10, session.id);
  b.clearPending();
  a.store->destroyAudio(session.id, clockAt(90));
  const auto outcome = carry(a, b);

  ASSERT_EQ(outcome.removedFiles.size(), 1u);
  EXPECT_EQ(outcome.removedFiles[0].segmentFileNames, (std::vector<std::string>{"s0.seg", "s1.seg"}));
  EXPECT_EQ(outcome.removedFiles[0].registeredPaths, std::vector<std::string>{"exports/a.txt"});
  EXPECT_EQ(b.store->sessionKey(session.id).symmetricKey, a.store->sessionKey(session.id).symmetricKey);
  EXPECT_FALSE(b.store->manifest(session.id));
  EXPECT_TRUE(b.store->machineTranscript(session.id));
  EXPECT_EQ(b.store->edits(session.id).size(), 1u);
  EXPECT_TRUE(b.store->session(session.id)->audioDestroyedAt);
}

// Destroyed here, moved to another folder there: the kept key must open under
// the new folder's key.
TEST_F(ApplyIncomingTest, SoundDestroyedHereFollowsAMoveWithItsKey) {
  const auto [folder, session] = sharedSession();
  const auto target = a.makeFolder();
  b.store->destroyAudio(session.id, clockAt(90));
  const auto keptKey = b.store->sessionKey(session.id);
  b.clearPending();
  a.store->moveSession(session.id, target.id);
  carry(a, b);

  const auto moved = b.store->session(session.id);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->folderID, target.id);
  EXPECT_TRUE(moved->audioDestroyedAt);
  EXPECT_EQ(b.store->sessionKey(session.id).symmetricKey, keptKey.symmetricKey);
  EXPECT_TRUE(b.store->machineTranscript(session.id));
  bool queued = false;
  for (const auto& row : b.pendingRows()) queued |= std::get<0>(row) == "Recording" && std::get<1>(row) == session.id;
  EXPECT_TRUE(queued);
}

TEST_F(ApplyIncomingTest, ACloudDeletionSendsARecordingStillHereAgain) {
  const auto folder = b.makeFolder();
  const auto session = b.makeSession(folder.id);
  b.store->recordSoundPart(session.id, {SoundPart{0, "p0.part", 0, 10, Bytes(32, 1)}}, clockAt(100));
  sent(b);
  b.store->markSoundPartInCloud(RecordsStore::soundPartRecordName(libraryKey.recordKey(), session.id, 0), clockAt(110));
  b.store->setSoundState(SoundState::here, session.id);
  b.clearPending();

  const auto outcome = b.store->applyIncoming(
      {}, {{SyncRecordType::recording, recordName(SyncRecordType::recording, session.id)}}, withKey);
  EXPECT_TRUE(outcome.changedSessions.contains(session.id));
  EXPECT_TRUE(b.store->session(session.id)->isClinicalMaterial);
  EXPECT_EQ(b.store->soundState(session.id), SoundState::waiting);
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sound_part WHERE in_cloud"), 0);
  const auto pending = b.pendingRows();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(std::get<1>(pending[0]), session.id);
}

}  // namespace
}  // namespace tolva::Records::Testing
