#include <stdexcept>

#include "EditsFixture.hpp"
#include "TwoDevicesFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class ApplyStepsTest : public TwoDevicesTest {
 protected:
  std::int64_t held(Device& device) {
    return device.count("SELECT COUNT(*) AS n FROM sync_record WHERE held IS NOT NULL");
  }
};

TEST_F(ApplyStepsTest, AProfileKeepsThisDevicesOwnSettings) {
  auto own = OwnerProfile::empty();
  own.settings.autoLockSeconds = 300;
  own.settings.values = {{"unlocksWithBiometry", "true"}, {"onlyHere", "x"}};
  b.store->saveOwnerProfile(own);
  b.clearPending();
  const ProfileSyncPayload payload{
      "en",        clockAt(10), {{"unlocksWithBiometry", "false"}, {"theme", "dark"}}, std::vector<float>{0.5f}, clockAt(20),
      Date::now(), a.id()};
  b.store->applyIncoming({record(SyncRecordType::profile, Uuid{}, payload)}, {}, withKey);

  const auto profile = b.store->ownerProfile();
  EXPECT_EQ(profile.settings.values,
            (std::map<std::string, std::string>{{"theme", "dark"}, {"unlocksWithBiometry", "true"}}));
  EXPECT_EQ(profile.settings.autoLockSeconds, 300);
  EXPECT_EQ(profile.settings.defaultLanguage, "en");
  EXPECT_EQ(profile.voiceEmbedding, std::vector<float>{0.5f});
}

TEST_F(ApplyStepsTest, DeviceRecordsNeverTouchThisDevicesEntry) {
  b.store->updateThisDevice("Desk", "Mac", SyncDeviceTier::transcribes, clockAt(10));
  const SyncDevice impostor{b.id(), "Other", "iPhone", SyncDeviceTier::readsAndRecordsOnly, true, clockAt(99)};
  const SyncDevice other{Uuid::random(), "Laptop", "Mac", SyncDeviceTier::transcribesSlowly, true, clockAt(50)};
  b.store->applyIncoming(
      {record(SyncRecordType::device, impostor.id, impostor), record(SyncRecordType::device, other.id, other)}, {},
      withKey);
  const auto devices = b.store->syncDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].name, "Desk");
  EXPECT_EQ(devices[1], other);

  // A deletion of this device's record removes its entry.
  sent(b);
  b.store->applyIncoming({}, {{SyncRecordType::device, recordName(SyncRecordType::device, b.id())}}, withKey);
  EXPECT_EQ(b.store->syncDevices(), std::vector<SyncDevice>{other});
}

TEST_F(ApplyStepsTest, LogEntriesBySealingAndFolder) {
  const auto shared = a.makeFolder();
  carry(a, b);
  const auto buried = b.makeFolder();
  sent(b);  // a folder the cloud knew leaves a tombstone
  b.store->deleteFolder(buried.id, clockAt(10));
  b.clearPending();
  const auto entry = [&](std::string kind, std::optional<Uuid> folderID) {
    const LogEntrySyncPayload payload{Uuid::random(), clockAt(30), std::move(kind), folderID, std::nullopt, {}};
    return record(SyncRecordType::logEntry, payload.id, payload);
  };
  const auto libraryWide = entry("exported", std::nullopt);
  const auto inFolder = entry("exported", shared.id);
  const auto inBuried = entry("exported", buried.id);
  const auto inMissing = entry("exported", Uuid::random());
  const auto unknownKind = entry("sung", std::nullopt);

  const auto outcome = b.store->applyIncoming({libraryWide, inFolder, inBuried, inMissing, unknownKind}, {}, withKey);
  EXPECT_EQ(outcome.heldCount, 2);
  const auto everything = b.store->auditEntries(AuditScope::everything());
  std::int64_t exported = 0;
  for (const auto& e : everything) exported += e.kind == AuditKind::exported;
  EXPECT_EQ(exported, 2);
  const auto pending = b.pendingRows();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(std::get<0>(pending[0]), "LogEntry");
  EXPECT_EQ(std::get<2>(pending[0]), "delete");
}

TEST_F(ApplyStepsTest, AFolderTombstoneRemovesEverythingInIt) {
  const auto folder = a.makeFolder();
  const auto first = a.makeSession(folder.id);
  const auto second = a.makeSession(folder.id);
  carry(a, b);
  b.store->setDuration(manifestWith({"one.seg"}), first.id);
  b.store->setDuration(manifestWith({"two.seg"}), second.id);
  b.store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, clockAt(20));
  auto changed = *b.store->folder(folder.id);
  changed.name = "Changed here";
  b.store->updateFolder(changed);

  a.store->deleteFolder(folder.id, clockAt(30));
  const auto outcome = carry(a, b);
  EXPECT_FALSE(b.store->folder(folder.id));
  EXPECT_EQ(outcome.removedFiles.size(), 2u);
  EXPECT_EQ(outcome.changedSessions, (std::set<Uuid>{first.id, second.id}));
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM audit WHERE folder_id = ?", {folder.id}), 0);
  for (const auto& row : b.pendingRows()) EXPECT_NE(std::get<1>(row), folder.id);
  EXPECT_TRUE(b.store->tombstoneIDs().contains(folder.id));
}

TEST_F(ApplyStepsTest, ATombstoneGoesFirstAndItsFolderIsRefused) {
  const auto id = Uuid::random();
  const FolderSyncPayload folder{id, "patient", clockAt(1), {}, {}, clockAt(2), a.id()};
  const TombstoneSyncPayload tombstone{id, "folder", clockAt(3)};
  const auto outcome = b.store->applyIncoming(
      {record(SyncRecordType::folder, id, folder), record(SyncRecordType::tombstone, id, tombstone)}, {}, withKey);
  EXPECT_EQ(outcome.heldCount, 0);
  EXPECT_FALSE(b.store->folder(id));
  EXPECT_EQ(b.pendingRows(), (std::vector<std::tuple<std::string, Uuid, std::string, double>>{
                                 {"Folder", id, "delete", std::get<3>(b.pendingRows().at(0))}}));
}

TEST_F(ApplyStepsTest, AFirstTranscriptBeatsANewerLocalOne) {
  const auto folder = a.makeFolder();
  const auto session = a.makeSession(folder.id);
  carry(a, b);
  auto theirs = SmallTranscript().machine;
  theirs.modelID = "theirs";
  auto ours = SmallTranscript().machine;
  ours.modelID = "ours";
  a.store->saveMachineTranscript(theirs, session.id);
  b.store->saveMachineTranscript(ours, session.id);
  b.store->saveChunkResult({}, session.id);
  carry(a, b);
  EXPECT_EQ(b.store->machineTranscript(session.id)->modelID, "theirs");
  EXPECT_TRUE(b.store->chunkResults(session.id).empty());
  for (const auto& row : b.pendingRows()) EXPECT_NE(std::get<0>(row), "Transcript");
}

TEST_F(ApplyStepsTest, AFailedPassLeavesNothingAndItsRecordsCanBeHeld) {
  a.makeFolder();
  const auto batch = sent(a);
  const LibraryKeyProvider failing = []() -> std::optional<Vault::LibraryKey> { throw std::runtime_error("keychain"); };
  EXPECT_THROW(b.store->applyIncoming(batch.saves, batch.deletes, failing), std::runtime_error);
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sync_record"), 0);
  EXPECT_EQ(b.count("SELECT COUNT(*) AS n FROM sync_state WHERE key = 'applying'"), 0);
  EXPECT_TRUE(b.store->folders().empty());

  b.store->saveRecordStates(batch.saves);
  EXPECT_EQ(held(b), static_cast<std::int64_t>(batch.saves.size()));
  EXPECT_EQ(b.store->applyIncoming({}, {}, withKey).heldCount, 0);
  EXPECT_EQ(b.store->folders().size(), 1u);
}

}  // namespace
}  // namespace tolva::Records::Testing
