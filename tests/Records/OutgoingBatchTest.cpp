#include "SyncFixture.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncSealing.hpp"

namespace tolva::Records::Testing {
namespace {

class OutgoingBatchTest : public SyncTest {
 protected:
  LibraryKeyProvider provider = [this] { return std::optional(libraryKey); };
  LibraryKeyProvider noKey = [] { return std::optional<Vault::LibraryKey>(); };

  SyncBatch batch(std::int64_t maxRecords = 200, std::int64_t maxBytes = 900000) {
    return store->outgoingBatch(maxRecords, maxBytes, provider);
  }

  template <class Payload>
  Payload opened(const SealedSyncRecord& record) {
    return RecordsStore::decodePayload<Payload>(
        SyncSealing::open(record.payload, record.type, record.name, libraryKey.recordKey()));
  }

  const SealedSyncRecord* saveOf(const SyncBatch& sent, SyncRecordType type, const Uuid& id) {
    for (const auto& record : sent.saves)
      if (record.type == type && record.item == id) return &record;
    return nullptr;
  }

  void addTombstones(int count) {
    store->write([&](Database& database) {
      for (int i = 0; i < count; ++i)
        database.execute("INSERT INTO tombstone (id, kind, deleted_at) VALUES (?, 'folder', ?)", {Uuid::random(), i});
    });
  }
};

TEST_F(OutgoingBatchTest, NothingToSendWhileOffOrEmpty) {
  makeFolder();
  EXPECT_TRUE(batch().isEmpty());
  enableSync();
  clearPending();
  EXPECT_TRUE(batch().isEmpty());
}

TEST_F(OutgoingBatchTest, StopsAtTheRecordBudget) {
  addTombstones(250);
  enableSync();
  const auto sent = batch();
  EXPECT_EQ(sent.saves.size(), 200u);
  EXPECT_EQ(store->pendingChangeCount(), 250);
}

TEST_F(OutgoingBatchTest, AnOversizedFirstRecordStillGoesAlone) {
  addTombstones(3);
  const auto folder = makeFolder();
  enableSync();
  markSent(SyncRecordType::folder, folder.id);
  store->queueChange({SyncRecordType::folder, folder.id}, Change::remove, Date{1});
  const auto sent = batch(200, 1);
  EXPECT_EQ(sent.saves.size(), 1u);
  EXPECT_TRUE(sent.deletes.empty());  // no bytes, yet past the budget
  const auto next = batch(200, 900000);
  EXPECT_EQ(next.saves.size(), 3u);
  EXPECT_EQ(next.deletes, (std::vector<SyncRecordReference>{{SyncRecordType::folder, recordName(SyncRecordType::folder, folder.id)}}));
}

TEST_F(OutgoingBatchTest, DropsWhatNeedNotOrMustNotGo) {
  enableSync();
  const auto folder = makeFolder();
  const auto tombstoned = makeSession(folder.id);
  const Uuid neverSent = Uuid::random(), otherDevice = Uuid::random();
  const auto entry = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{1});
  store->write([&](Database& database) {
    database.execute("UPDATE audit SET folder_id = ? WHERE id = ?", {Uuid::random(), entry.id});
    database.execute("INSERT INTO tombstone (id, kind, deleted_at) VALUES (?, 'recording', 1)", {tombstoned.id});
  });
  store->queueChange({SyncRecordType::edit, neverSent}, Change::remove, Date{1});
  store->queueChange({SyncRecordType::device, otherDevice}, Change::save, Date{1});
  const auto sent = batch();
  EXPECT_FALSE(saveOf(sent, SyncRecordType::recording, tombstoned.id));
  EXPECT_FALSE(saveOf(sent, SyncRecordType::logEntry, entry.id));
  EXPECT_TRUE(saveOf(sent, SyncRecordType::folder, folder.id));
  EXPECT_TRUE(sent.deletes.empty());
  for (const auto& item : {SyncItem{SyncRecordType::recording, tombstoned.id}, SyncItem{SyncRecordType::logEntry, entry.id},
                           SyncItem{SyncRecordType::edit, neverSent}, SyncItem{SyncRecordType::device, otherDevice}})
    EXPECT_FALSE(pendingChange(item.type, item.id)) << TolvaCore::rawValue(item.type);
}

TEST_F(OutgoingBatchTest, ANewerProgramsRecordIsLeftAlone) {
  const auto folder = makeFolder();
  enableSync();
  markSent(SyncRecordType::folder, folder.id, 4);
  for (int round = 0; round < 2; ++round) EXPECT_FALSE(saveOf(batch(), SyncRecordType::folder, folder.id));
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
}

TEST_F(OutgoingBatchTest, VersionsFollowWhatThePayloadUses) {
  const auto general = makeFolder(TolvaCore::FolderKind::general);
  const auto patient = makeFolder();
  const auto conversation = store->createSession(patient.id, Date{1}, TolvaCore::RecordingMode::conversation,
                                                 std::nullopt, "he", "C", false, std::nullopt, Uuid::random(), Date{1});
  const auto twoTrack = makeSession(patient.id);
  auto manifest = manifestWith({"a.caf"});
  manifest.tracks.push_back(manifest.tracks[0]);
  manifest.tracks[1].role = TolvaCore::RecordingTrackRole::system;
  putArtifact(twoTrack.id, ArtifactKind::manifest, RecordsStore::encodePayload(manifest));
  const auto oneTrack = makeSession(patient.id);
  putManifest(oneTrack.id, {"b.caf"});
  enableSync();
  const auto sent = batch();
  EXPECT_EQ(saveOf(sent, SyncRecordType::folder, general.id)->version, 3);
  EXPECT_EQ(saveOf(sent, SyncRecordType::folder, patient.id)->version, 1);
  EXPECT_EQ(saveOf(sent, SyncRecordType::recording, conversation.id)->version, 3);
  EXPECT_EQ(saveOf(sent, SyncRecordType::recording, twoTrack.id)->version, 2);
  EXPECT_EQ(saveOf(sent, SyncRecordType::recording, oneTrack.id)->version, 1);
}

TEST_F(OutgoingBatchTest, FolderCarriesItsKeyWrappedForTheLibrary) {
  const auto folder = makeFolder();
  enableSync(Date{5000});
  const auto record = *saveOf(batch(), SyncRecordType::folder, folder.id);
  EXPECT_EQ(record.name, recordName(SyncRecordType::folder, folder.id));
  EXPECT_EQ(record.changedAt, Date{5000});
  const auto payload = opened<FolderSyncPayload>(record);
  EXPECT_EQ(payload.modifiedBy, thisDevice());
  EXPECT_EQ(payload.details.name, "Folder");
  const auto key = store->read([&](Database& database) { return store->folderKey(database, folder.id); });
  EXPECT_EQ(libraryKey.unwrapFolderKey(payload.libraryWrappedKey, folder.id).symmetricKey, key.symmetricKey);
  // Once made, the wrapped key is kept and the provider is not asked again.
  EXPECT_TRUE(saveOf(store->outgoingBatch(200, 900000, noKey), SyncRecordType::folder, folder.id));
}

TEST_F(OutgoingBatchTest, AFailureLeavesTheQueueAsItWas) {
  const auto folder = makeFolder();
  enableSync();
  store->queueChange({SyncRecordType::tombstone, Uuid::random()}, Change::remove, Date{1});
  const auto before = pendingRows();
  EXPECT_TRUE(throwsError([&] { store->outgoingBatch(200, 900000, noKey); }, SyncError::libraryKeyMissing()));
  EXPECT_EQ(pendingRows(), before);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM folder WHERE library_wrapped_key IS NULL AND id = ?", {folder.id}), 1);
}

TEST_F(OutgoingBatchTest, EmptyLibraryKeyBytesAreRefusedNotSent) {
  const auto folder = makeFolder();
  enableSync();
  store->write([&](Database& database) {
    database.execute("UPDATE folder SET library_wrapped_key = x'' WHERE id = ?", {folder.id});
  });
  EXPECT_TRUE(throwsError([&] { batch(); }, Vault::VaultError::malformed()));
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
}

TEST_F(OutgoingBatchTest, ProfileNeverCarriesDeviceOnlySettings) {
  auto profile = OwnerProfile::empty();
  profile.settings.values = {{"unlocksWithBiometry", "true"}, {"theme", "dark"}};
  profile.settings.autoLockSeconds = 600;
  store->saveOwnerProfile(profile);
  enableSync();
  const auto payload = opened<ProfileSyncPayload>(*saveOf(batch(), SyncRecordType::profile, Uuid{}));
  EXPECT_EQ(payload.values, (std::map<std::string, std::string>{{"theme", "dark"}}));
}

TEST_F(OutgoingBatchTest, RecordingAndEditCarryTheirRows) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  putManifest(session.id, {"a.caf"});
  const Uuid editID = Uuid::random();
  const auto key = store->sessionKey(session.id);
  const TranscriptEdit made{editID, 1, Date{40}, {EditAction::SetVerified{Uuid::random(), true}}, std::nullopt};
  store->write([&](Database& database) {
    const auto box = store->sealPayload(made, key, {"edit", session.id.text(), editID.text(), "1"});
    database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 42, ?)",
                     {editID, session.id, box});
  });
  enableSync();
  const auto sent = batch();
  const auto recording = opened<RecordingSyncPayload>(*saveOf(sent, SyncRecordType::recording, session.id));
  EXPECT_EQ(recording.originDevice, thisDevice());
  EXPECT_FALSE(recording.sound);
  EXPECT_FALSE(recording.details.failedAttempts);
  ASSERT_TRUE(recording.manifest);
  EXPECT_EQ(RecordsStore::decodePayload<TolvaCore::RecordingManifest>(*recording.manifest), manifestWith({"a.caf"}));
  const auto edit = opened<EditSyncPayload>(*saveOf(sent, SyncRecordType::edit, editID));
  EXPECT_EQ(edit.edit, made);
  EXPECT_EQ(edit.device, thisDevice());
  EXPECT_EQ(edit.at, Date{42});
}

// --- acknowledgements ------------------------------------------------------------

class AcknowledgeTest : public OutgoingBatchTest {};

TEST_F(AcknowledgeTest, ConfirmedSavesLeaveTheQueueUnlessChangedSince) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  enableSync(Date{100});
  auto sent = batch();
  for (auto& record : sent.saves) record.systemFields = bytesOf("sys");
  store->queueChange({SyncRecordType::folder, folder.id}, Change::save, Date{200});  // changed again meanwhile
  store->acknowledgeSent(sent.saves, {}, Date{300});
  EXPECT_EQ(pendingRows(), (decltype(pendingRows()){{"Folder", folder.id, "save", 200}}));
  const auto rows = store->read([](Database& database) { return database.query("SELECT * FROM sync_record"); });
  ASSERT_EQ(rows.size(), sent.saves.size());
  for (const auto& row : rows) {
    EXPECT_TRUE(row.isNull("held"));
    const auto record = std::find_if(sent.saves.begin(), sent.saves.end(),
                                     [&](const auto& saved) { return saved.name == row.text("record_name"); });
    EXPECT_EQ(row.integer("byte_count"), static_cast<std::int64_t>(record->payload.size()));
  }
  (void)session;
}

TEST_F(AcknowledgeTest, WithoutAnItemOnlyTheRecordStateIsWritten) {
  const auto folder = makeFolder();
  enableSync();
  auto record = batch().saves.front();
  record.systemFields = bytesOf("first");
  store->acknowledgeSent({record}, {}, Date{1});
  store->queueChange({SyncRecordType::folder, folder.id}, Change::save, Date{0});
  record.item.reset();
  record.systemFields.reset();
  store->acknowledgeSent({record}, {}, Date{2});
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "save");
  EXPECT_EQ(store->read([](Database& database) { return database.queryOne("SELECT * FROM sync_record")->blob("system_fields"); }),
            bytesOf("first"));
}

TEST_F(AcknowledgeTest, AFolderDeletedInFlightIsDeletedAndTombstoned) {
  const auto folder = makeFolder();
  enableSync();
  const auto record = *saveOf(batch(), SyncRecordType::folder, folder.id);
  store->write([&](Database& database) {
    database.execute("DELETE FROM folder WHERE id = ?", {folder.id});  // not yet known to the cloud: no tombstone
  });
  store->acknowledgeSent({record}, {}, Date{900});
  EXPECT_EQ(pendingChange(SyncRecordType::folder, folder.id), "delete");
  EXPECT_EQ(pendingChange(SyncRecordType::tombstone, folder.id), "save");
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone WHERE id = ? AND kind = 'folder' AND deleted_at = 900",
                  {folder.id}),
            1);
}

TEST_F(AcknowledgeTest, AnEditDeletedInFlightIsOnlyDeleted) {
  const SealedSyncRecord record{SyncRecordType::edit, "edit-name", 1, Bytes(40, 0), bytesOf("s"), Uuid::random(),
                                Date{1}};
  store->acknowledgeSent({record}, {}, Date{2});
  EXPECT_EQ(pendingChange(SyncRecordType::edit, *record.item), "delete");
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM tombstone"), 0);
}

TEST_F(AcknowledgeTest, ConfirmedDeletionsForgetTheRecord) {
  const auto folder = makeFolder();
  enableSync();
  markSent(SyncRecordType::folder, folder.id);
  store->queueChange({SyncRecordType::folder, folder.id}, Change::remove, Date{1});
  const auto sent = batch();
  ASSERT_EQ(sent.deletes.size(), 1u);
  store->acknowledgeSent({}, sent.deletes, Date{2});
  EXPECT_FALSE(pendingChange(SyncRecordType::folder, folder.id));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sync_record"), 0);
  store->acknowledgeSent({}, sent.deletes, Date{3});  // already gone: no error
}

}  // namespace
}  // namespace tolva::Records::Testing
