#include "SyncFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class SoundPlacementTest : public SyncTest {
 protected:
  Folder folder = makeFolder();

  // A session recorded here whose sound is complete on this device.
  Session recordedHere(std::vector<std::string> files, Date start = Date{2000}) {
    const auto session = makeSession(folder.id, start);
    putManifest(session.id, files);
    for (const auto& file : files) store->addStoredFile("audio/" + file, StoredFileKind::masterAudio, 10, session.id);
    return session;
  }

  // A session from another device, its sound in the cloud as `parts` parts.
  Session arrived(int parts, Date start = Date{2000}) {
    const auto session = makeSession(folder.id, start);
    store->write([&](Database& database) {
      database.execute("UPDATE session SET origin_device = ?, sound_state = 'inCloud' WHERE id = ?",
                       {Uuid::random(), session.id});
      for (int i = 0; i < parts; ++i)
        database.execute(
            "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, "
            "here, in_cloud) VALUES (?, ?, ?, ?, 0, 100, x'00', 0, 1)",
            {session.id, i, partName(session.id, i), "p" + std::to_string(i) + ".caf"});
    });
    return session;
  }

  std::string partName(const Uuid& session, int index) {
    return RecordsStore::soundPartRecordName(libraryKey.recordKey(), session, index);
  }

  static std::vector<SoundPart> partsOf(int count) {
    std::vector<SoundPart> parts;
    for (int i = 0; i < count; ++i)
      parts.push_back({i, "s" + std::to_string(i) + ".caf", i * 48'000, 100 + i, Bytes(32, static_cast<std::uint8_t>(i))});
    return parts;
  }
};

TEST_F(SoundPlacementTest, ListsOnlyCompleteSoundRecordedHereWhileSyncIsOn) {
  const auto complete = recordedHere({"a.caf", "b.caf", "c.caf"});
  const auto partial = makeSession(folder.id);
  putManifest(partial.id, {"x.caf", "y.caf", "z.caf"});
  store->addStoredFile("audio/x.caf", StoredFileKind::masterAudio, 1, partial.id);
  store->addStoredFile("audio/y.caf", StoredFileKind::masterAudio, 1, partial.id);
  makeSession(folder.id);  // no manifest: skipped
  EXPECT_TRUE(store->unlistedSounds().empty());
  EXPECT_TRUE(throwsError([&] { store->recordSoundPart(complete.id, partsOf(1), Date{1}); }, SyncError::notEnabled()));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_part"), 0);
  enableSync();
  EXPECT_EQ(store->unlistedSounds(),
            (std::vector<UnlistedSound>{{complete.id, {{0, "a.caf", 0}, {1, "b.caf", 48'000}, {2, "c.caf", 96'000}}}}));
}

TEST_F(SoundPlacementTest, AManifestThatDoesNotReadFailsTheListing) {
  const auto session = recordedHere({"a.caf"});
  putArtifact(session.id, ArtifactKind::manifest, bytesOf("{"));
  enableSync();
  EXPECT_TRUE(throwsError([&] { store->unlistedSounds(); }, RecordsError::unreadableRecord()));
}

TEST_F(SoundPlacementTest, RecordingPartsWaitsToSendAndQueuesTheRecording) {
  const auto session = recordedHere({"a.caf", "b.caf"});
  enableSync();
  const Uuid missing = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->recordSoundPart(missing, partsOf(1), Date{1}); },
                          RecordsError::sessionNotFound(missing)));
  clearPending();
  store->write([&](Database& database) {
    database.execute("INSERT INTO sound_removal (record_name) VALUES (?)", {partName(session.id, 0)});
  });
  store->recordSoundPart(session.id, partsOf(2), Date{7});
  EXPECT_EQ(store->soundState(session.id), SoundState::waiting);
  EXPECT_TRUE(store->soundRemovals().empty());
  EXPECT_EQ(pendingRows(), (decltype(pendingRows()){{"Recording", session.id, "save", 7}}));
  store->markSoundPartInCloud(partName(session.id, 0), Date{8});
  const auto before = store->soundParts(session.id);
  store->recordSoundPart(session.id, partsOf(2), Date{9});
  EXPECT_EQ(store->soundParts(session.id), before);
  EXPECT_TRUE(store->unlistedSounds().empty());
}

TEST_F(SoundPlacementTest, SendingMovesThroughWaitingToHere) {
  const auto session = recordedHere({"a.caf", "b.caf"});
  const auto other = recordedHere({"c.caf"}, Date{3000});
  enableSync();
  store->recordSoundPart(session.id, partsOf(2), Date{1});
  store->recordSoundPart(other.id, partsOf(1), Date{1});
  store->markSending({session.id});
  EXPECT_EQ(store->soundState(session.id), SoundState::sending);
  EXPECT_EQ(store->soundState(other.id), SoundState::waiting);
  store->markSending({});
  EXPECT_EQ(store->soundState(session.id), SoundState::waiting);
  store->markSending({session.id});
  EXPECT_EQ(store->soundPartsToUpload().front().sessionID, session.id);  // oldest first
  clearPending();
  store->markSoundPartInCloud(partName(session.id, 0), Date{2});
  EXPECT_EQ(store->soundState(session.id), SoundState::sending);
  EXPECT_TRUE(pendingRows().empty());
  store->markSoundPartInCloud(partName(session.id, 1), Date{3});
  EXPECT_EQ(store->soundState(session.id), SoundState::here);
  EXPECT_EQ(pendingChange(SyncRecordType::recording, session.id), "save");
  EXPECT_EQ(store->soundSummary(session.id), (SoundSummary{session.id, SoundState::here, 2, 2, 2, 201, 201, 201}));
}

TEST_F(SoundPlacementTest, AnUploadNoRowListsIsQueuedForRemovalWhileSyncIsOn) {
  store->markSoundPartInCloud("gone", Date{1});
  EXPECT_TRUE(store->soundRemovals().empty());
  enableSync();
  store->markSoundPartInCloud("gone", Date{1});
  EXPECT_EQ(store->soundRemovals(), std::vector<std::string>{"gone"});
  store->forgetSoundRemoval({"gone", "never"});
  EXPECT_TRUE(store->soundRemovals().empty());
}

TEST_F(SoundPlacementTest, TheLastPartOfSoundInTheCloudKeepsItThere) {
  enableSync();
  const auto session = arrived(1);
  store->write([&](Database& database) { database.execute("UPDATE sound_part SET in_cloud = 0"); });
  clearPending();
  store->markSoundPartInCloud(partName(session.id, 0), Date{5});
  EXPECT_EQ(store->soundState(session.id), SoundState::inCloud);
  EXPECT_EQ(pendingChange(SyncRecordType::recording, session.id), "save");
}

TEST_F(SoundPlacementTest, FetchingTheLastPartBringsTheSoundHere) {
  enableSync();
  const auto session = arrived(2);
  clearPending();
  store->markSoundPartFetched(partName(session.id, 1), Date{50});
  EXPECT_EQ(store->soundState(session.id), SoundState::inCloud);
  store->markSoundPartFetched(partName(session.id, 0), Date{60});
  EXPECT_EQ(store->soundState(session.id), SoundState::here);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE sound_used_at = 60"), 1);
  EXPECT_TRUE(pendingRows().empty());
  store->markSoundPartGone(partName(session.id, 0));
  EXPECT_TRUE(store->soundParts(session.id)[0].isInCloud);  // here: keeps its flag
}

TEST_F(SoundPlacementTest, FetchingGoesNewestFirstAndCanWaitForTranscriptionHere) {
  const auto older = arrived(1, Date{100});
  const auto newer = arrived(1, Date{200});
  auto sessions = [](const std::vector<SoundPartStatus>& parts) {
    std::vector<Uuid> ids;
    for (const auto& part : parts) ids.push_back(part.sessionID);
    return ids;
  };
  EXPECT_EQ(sessions(store->soundPartsToFetch(false)), (std::vector<Uuid>{newer.id, older.id}));
  EXPECT_TRUE(store->soundPartsToFetch(true).empty());
  store->write([&](Database& database) { database.execute("UPDATE session SET transcribe_here = 1"); });
  putArtifact(newer.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  EXPECT_EQ(sessions(store->soundPartsToFetch(true)), std::vector<Uuid>{older.id});
}

TEST_F(SoundPlacementTest, DiscardingUnsentPartsRemovesEveryPartOfTheSession) {
  const auto session = recordedHere({"a.caf", "b.caf"});
  enableSync();
  store->recordSoundPart(session.id, partsOf(2), Date{1});
  store->markSoundPartInCloud(partName(session.id, 0), Date{2});
  clearPending();
  store->discardUnsentSoundParts(Date{3});
  EXPECT_TRUE(store->soundParts(session.id).empty());
  EXPECT_EQ(store->soundRemovals().size(), 2u);
  EXPECT_EQ(store->soundState(session.id), SoundState::here);
  EXPECT_EQ(pendingChange(SyncRecordType::recording, session.id), "save");
  EXPECT_FALSE(store->soundSummary(session.id));
}

TEST_F(SoundPlacementTest, RecordingsOnlyHereCountUnsyncedAndUnsentSound) {
  EXPECT_EQ(store->recordingsOnThisDeviceOnly(), 0);
  const auto unsent = recordedHere({"a.caf"});
  const auto destroyed = makeSession(folder.id);
  enableSync();
  markSent(SyncRecordType::recording, unsent.id);
  markSent(SyncRecordType::recording, destroyed.id);
  store->write([&](Database& database) {
    database.execute("UPDATE session SET audio_destroyed_at = 1 WHERE id = ?", {destroyed.id});
  });
  const auto unsynced = makeSession(folder.id);
  EXPECT_EQ(store->recordingsOnThisDeviceOnly(), 2);  // unsent sound, and the unsynced one
  store->saveSoundSettings({false, false, false, false}, Date{1});
  EXPECT_EQ(store->recordingsOnThisDeviceOnly(), 1);
  (void)unsynced;
}

TEST_F(SoundPlacementTest, PayloadPartsAreNoneWithoutParts) {
  const auto session = recordedHere({"a.caf", "b.caf"});
  enableSync();
  const auto payloads = [&] {
    return store->read([&](Database& database) { return store->soundPartPayloads(database, session.id); });
  };
  EXPECT_FALSE(payloads());
  store->recordSoundPart(session.id, partsOf(2), Date{1});
  store->markSoundPartInCloud(partName(session.id, 1), Date{2});
  const auto listed = payloads();
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_EQ((*listed)[0].part, partsOf(2)[0]);
  EXPECT_FALSE((*listed)[0].uploaded);
  EXPECT_TRUE((*listed)[1].uploaded);
}

// --- releasing local copies ---------------------------------------------------

class SoundReleaseTest : public SoundPlacementTest {
 protected:
  // Another device's recording fully fetched here.
  Session fetched(Date start = Date{2000}) {
    const auto session = arrived(2, start);
    store->markSoundPartFetched(partName(session.id, 0), Date{0});
    store->markSoundPartFetched(partName(session.id, 1), Date{0});
    store->addStoredFile("audio/p0.caf", StoredFileKind::masterAudio, 100, session.id);
    store->write([&](Database& database) {
      database.execute("UPDATE session SET sound_used_at = NULL WHERE id = ?", {session.id});
    });
    return session;
  }
  std::vector<Uuid> releasable(double cutoff, double now) {
    std::vector<Uuid> ids;
    for (const auto& sound : store->releasableSounds(Date{cutoff}, Date{now})) ids.push_back(sound.sessionID);
    return ids;
  }
};

TEST_F(SoundReleaseTest, SyncOffListsAndStampsNothing) {
  const auto session = fetched();
  EXPECT_TRUE(releasable(1e9, 100).empty());
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE sound_used_at IS NOT NULL"), 0);
  (void)session;
}

TEST_F(SoundReleaseTest, SoundNeverUsedStartsItsClockAtTheFirstListing) {
  enableSync();
  const auto session = fetched();
  recordedHere({"mine.caf"});
  EXPECT_TRUE(releasable(100, 100).empty());  // stamped 100, not before the cutoff
  const auto sounds = store->releasableSounds(Date{101}, Date{200});
  EXPECT_EQ(sounds, (std::vector<ReleasableSound>{{session.id, {"p0.caf", "p1.caf"}}}));
  EXPECT_TRUE(store->releaseLocalSound(session.id, Date{101}));
  EXPECT_EQ(store->soundState(session.id), SoundState::inCloud);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_part WHERE here"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session_file WHERE kind = 'masterAudio' AND session_id = ?", {session.id}), 0);
  EXPECT_EQ(store->soundPartsToFetch(false).size(), 2u);
}

TEST_F(SoundReleaseTest, UseAfterTheCutoffOrAnUnsentPartStopsTheRelease) {
  enableSync();
  const auto used = fetched();
  const auto unsent = fetched();
  store->markSoundUsed(used.id, Date{500});
  store->markSoundUsed(unsent.id, Date{50});
  store->write([&](Database& database) {
    database.execute("UPDATE sound_part SET in_cloud = 0 WHERE session_id = ? AND part_index = 0", {unsent.id});
  });
  EXPECT_TRUE(releasable(100, 1000).empty());
  EXPECT_FALSE(store->releaseLocalSound(used.id, Date{100}));
  EXPECT_FALSE(store->releaseLocalSound(unsent.id, Date{100}));
  EXPECT_FALSE(store->releaseLocalSound(Uuid::random(), Date{100}));
  EXPECT_EQ(store->soundState(used.id), SoundState::here);
}

TEST_F(SoundReleaseTest, SoundWaitingForATranscriptHereStays) {
  enableSync();
  const auto session = fetched();
  store->markSoundUsed(session.id, Date{10});
  store->write([&](Database& database) { database.execute("UPDATE session SET transcribe_here = 1"); });
  EXPECT_TRUE(releasable(100, 1000).empty());
  putArtifact(session.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  EXPECT_EQ(releasable(100, 1000), std::vector<Uuid>{session.id});
}

TEST_F(SoundReleaseTest, LeastRecentlyUsedFirstAndEqualTimesById) {
  enableSync();
  const auto a = fetched(), b = fetched(), c = fetched();
  store->markSoundUsed(a.id, Date{30});
  store->markSoundUsed(b.id, Date{20});
  store->markSoundUsed(c.id, Date{20});
  const auto [first, second] = std::minmax(b.id, c.id);
  EXPECT_EQ(releasable(100, 1000), (std::vector<Uuid>{first, second, a.id}));
}

TEST_F(SoundReleaseTest, APartialDownloadInTheCloudQualifiesAndIsReleasedWhole) {
  enableSync();
  const auto session = arrived(2);
  store->markSoundPartFetched(partName(session.id, 0), Date{10});
  EXPECT_EQ(store->soundState(session.id), SoundState::inCloud);
  EXPECT_EQ(releasable(100, 1000), std::vector<Uuid>{session.id});
  EXPECT_TRUE(store->releaseLocalSound(session.id, Date{100}));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sound_part WHERE here"), 0);
}

TEST_F(SoundReleaseTest, APartNameThatIsNotAPlainFileNameIsNeverHandedOut) {
  enableSync();
  const auto session = fetched();
  store->markSoundUsed(session.id, Date{10});
  store->write([&](Database& database) {
    database.execute("UPDATE sound_part SET file_name = '../../records/records.sqlite' WHERE part_index = 1");
  });
  EXPECT_TRUE(throwsError([&] { store->releasableSounds(Date{100}, Date{1000}); }, RecordsError::unreadableRecord()));
}

}  // namespace
}  // namespace tolva::Records::Testing
