#include "SyncPeer.hpp"

#include "Records/SyncError.hpp"
#include "Vault/RecoveryKey.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

class LibraryStartTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer first{cloud};
};

TEST_F(LibraryStartTest, AnEmptyCloudHoldsNoLibrary) {
  EXPECT_EQ(first.engine->lookForLibrary(), LibraryLookup::none());
}

TEST_F(LibraryStartTest, ALibraryFoundIsSummarisedAsFarAsThisDevicesKeyOpensIt) {
  SyncPeer second{cloud, first.sharingKeys()};
  cloud->setClock(Date{fineMoment});
  const auto folder = first.makeFolder();
  first.makeSession(folder.id);
  first.engine->turnOn();
  second.engine->turnOn();
  second.store->updateThisDevice("Zimmer", "Mac", Records::SyncDeviceTier::transcribes, second.later(1));
  first.store->updateThisDevice("Atelier", "Mac", Records::SyncDeviceTier::transcribes, first.later(1));
  first.engine->sync();
  second.engine->sync();
  first.engine->sync();
  ASSERT_TRUE(second.store->folder(folder.id));
  cloud->setClock(Date{fineMoment + 1});
  second.store->updateFolder([&] {
    auto changed = *second.store->folder(folder.id);
    changed.name = "Renamed";
    return changed;
  }());
  second.engine->sync();

  SyncPeer looking{cloud, first.sharingKeys()};
  const auto found = looking.engine->lookForLibrary();
  ASSERT_TRUE(found.found);
  EXPECT_EQ(found.found->recordingCount, 1);
  EXPECT_EQ(found.found->folderCount, 1);
  EXPECT_EQ(found.found->lastChange, Date{fineMoment + 1});
  ASSERT_TRUE(found.found->keyIsOnThisDevice());
  ASSERT_EQ(found.found->sealed.devices.size(), 2u);
  EXPECT_EQ(found.found->sealed.devices[0].name, "Atelier");
  EXPECT_EQ(found.found->lastChangeDeviceName(), "Zimmer");

  // Without the key, or with a key the cloud's check contradicts: keyMissing.
  SyncPeer keyless{cloud};
  EXPECT_FALSE(keyless.engine->lookForLibrary().found->keyIsOnThisDevice());
  keyless.keys->saveLibraryKey(Vault::LibraryKey::generate());
  const auto contradicted = keyless.engine->lookForLibrary();
  EXPECT_EQ(contradicted.found->sealed, LibrarySummary::Sealed::keyMissing());
  EXPECT_EQ(contradicted.found->recordingCount, 1);
}

TEST_F(LibraryStartTest, ANewLibraryStartsInTwoStepsAroundItsRecoveryKey) {
  const auto text = first.engine->startLibrary();
  const auto key = first.keys->readLibraryKey();
  ASSERT_TRUE(key);
  EXPECT_EQ(text, Vault::RecoveryKey::text(*key));
  // Asked again: the same text, without asking the cloud.
  first.database->offline = true;
  EXPECT_EQ(first.engine->startLibrary(), text);
  EXPECT_FALSE(first.store->isSyncEnabled());

  // A confirmation whose turn-on fails can be tried again.
  first.vault->lock();
  EXPECT_ANY_THROW(first.engine->confirmStartedLibrary());
  first.vault->unlock("test");
  first.database->offline = false;
  first.engine->confirmStartedLibrary();
  EXPECT_EQ(first.engine->state(), SyncState::active);
  EXPECT_TRUE(first.database->readKeyCheck());
  EXPECT_TRUE(throwsError([&] { first.engine->confirmStartedLibrary(); }, LibraryStartError::nothingStarted()));
}

TEST_F(LibraryStartTest, NoLibraryIsStartedOverOneInTheCloud) {
  first.makeFolder();
  first.engine->turnOn();
  first.engine->sync();
  SyncPeer second{cloud};
  EXPECT_TRUE(throwsError([&] { second.engine->startLibrary(); }, LibraryStartError::libraryAlreadyInCloud()));
  EXPECT_FALSE(second.keys->readLibraryKey());
}

TEST_F(LibraryStartTest, AbandoningDeletesOnlyAKeyMadeForTheStart) {
  first.engine->startLibrary();
  first.engine->abandonStartedLibrary();
  EXPECT_FALSE(first.keys->readLibraryKey());
  EXPECT_TRUE(throwsError([&] { first.engine->recoveryKey([] {}); }, Records::SyncError::libraryKeyMissing()));

  const auto kept = Vault::LibraryKey::generate();
  first.keys->saveLibraryKey(kept);
  EXPECT_EQ(first.engine->startLibrary(), Vault::RecoveryKey::text(kept));
  first.engine->abandonStartedLibrary();
  EXPECT_EQ(first.keys->readLibraryKey(), kept);
}

TEST_F(LibraryStartTest, TheRecoveryKeyIsShownOnlyAfterTheOwnerConfirmed) {
  const auto key = Vault::LibraryKey::generate();
  first.keys->saveLibraryKey(key);
  EXPECT_THROW(first.engine->recoveryKey([] { throw CloudUnreachable(); }), CloudUnreachable);
  EXPECT_EQ(first.engine->recoveryKey([] {}), Vault::RecoveryKey::text(key));
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
