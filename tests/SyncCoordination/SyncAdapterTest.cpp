#include "CoordinatorDevice.hpp"

#include "Vault/RecoveryKey.hpp"

#include <future>

namespace tolva::SyncCoordination::Testing {
namespace {

using SyncUI::RecoveryKeyRejection;
using SyncUI::SyncStatus;

// Two devices of one account over an in-memory cloud, opened and unlocked,
// sync still off; the screens reach each through its adapter.
class SyncAdapterTest : public ::testing::Test {
 protected:
  std::shared_ptr<TolvaSync::InMemoryCloud> cloud = std::make_shared<TolvaSync::InMemoryCloud>();
  Vault::InMemoryLibraryKeyStore account;
  CoordinatorDevice first{cloud, account, "Studio"};
  CoordinatorDevice second{cloud, account, "Desk"};

  void SetUp() override {
    first.openAndUnlock();
    second.openAndUnlock();
  }
  SyncAdapter& adapter(CoordinatorDevice& device) { return *device.coordinator->adapter(); }
  std::string lastExchangeKey() const { return "syncLastExchange"; }
};

TEST_F(SyncAdapterTest, WhileOffTheStatusCarriesOnlyTheChoicesAndThePatientFilesNote) {
  first.defaults->setValue(lastExchangeKey(), 700'000'000.0);
  first.coordinator->setMentionsPatientFiles(true);
  auto settings = first.store->soundSettings();
  settings.keepsAllSound = true;
  first.store->saveSoundSettings(settings, first.clock->currentDate());

  SyncStatus expected;
  expected.choices.soundFromOtherDevices = SyncUI::SoundFromOtherDevices::keepAll;
  expected.mentionsPatientFiles = true;
  EXPECT_EQ(adapter(first).makeStatus(), expected);
}

TEST_F(SyncAdapterTest, ANewLibraryIsStartedOnOneDeviceAndJoinedOnTheOther) {
  SyncUI::SyncChoices choices;
  choices.content = SyncUI::SyncContent::transcriptsOnly;
  const auto recoveryKey = adapter(first).turnOn(choices);
  EXPECT_FALSE(adapter(first).makeStatus().isOn);  // on only once the key was shown
  EXPECT_FALSE(first.store->soundSettings().uploadsSound);
  adapter(first).setRecoveryKeySaved(false);
  const auto on = adapter(first).makeStatus();
  EXPECT_TRUE(on.isOn);
  EXPECT_EQ(on.choices.content, SyncUI::SyncContent::transcriptsOnly);
  EXPECT_EQ(Vault::RecoveryKey::libraryKey(recoveryKey), first.keys->readLibraryKey());
  first.coordinator->syncNow();

  const auto found = adapter(second).lookForLibrary();
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->keyIsOnThisDevice);
  adapter(second).joinWithKeyOnDevice();
  second.coordinator->syncNow();
  first.coordinator->syncNow();

  const auto status = adapter(first).makeStatus();
  ASSERT_EQ(status.devices.size(), 2u);
  EXPECT_EQ(std::count_if(status.devices.begin(), status.devices.end(), [](const auto& device) {
              return device.isThisDevice && device.name == "Studio";
            }),
            1);
  EXPECT_TRUE(status.lastSync);
  EXPECT_EQ(first.defaults->value(lastExchangeKey()), status.lastSync->secondsSinceReferenceDate);

  adapter(first).turnOff(false);
  EXPECT_FALSE(first.defaults->value(lastExchangeKey()));
  EXPECT_FALSE(adapter(first).makeStatus().isOn);
}

TEST_F(SyncAdapterTest, ATypedRecoveryKeyIsRejectedForWhatIsWrongWithIt) {
  adapter(first).turnOn({});
  adapter(first).setRecoveryKeySaved(true);
  first.coordinator->syncNow();

  auto rejection = [&](const std::string& text) -> std::optional<RecoveryKeyRejection> {
    try {
      adapter(second).joinWithRecoveryKey(text);
    } catch (const RecoveryKeyRejection& rejected) {
      return rejected;
    }
    return std::nullopt;
  };
  EXPECT_EQ(rejection("not a key"), RecoveryKeyRejection(RecoveryKeyRejection::Kind::mistyped));
  // A well-formed key of another library, on a device that left this one.
  second.keys->markLibraryKeyLeft();
  const auto stranger = Vault::RecoveryKey::text(Vault::LibraryKey::generate());
  EXPECT_EQ(rejection(stranger), RecoveryKeyRejection(RecoveryKeyRejection::Kind::notThisLibrary));
  EXPECT_FALSE(adapter(second).joinIfKeyArrived());
  EXPECT_EQ(rejection(adapter(first).recoveryKey()), std::nullopt);
  EXPECT_TRUE(adapter(second).makeStatus().isOn);
}

TEST_F(SyncAdapterTest, SubscribersReceiveAFreshStatusAndThenOnlyChanges) {
  auto early = adapter(first).statusUpdates();
  ASSERT_TRUE(early->next());
  auto late = adapter(first).statusUpdates();
  const auto fresh = late->next();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(early->tryNext());  // the newcomer's status is its own

  first.coordinator->setMentionsPatientFiles(true);
  const auto changed = early->next();
  ASSERT_TRUE(changed);
  auto only = *fresh;
  only.mentionsPatientFiles = true;
  EXPECT_EQ(*changed, only);
  first.coordinator->setMentionsPatientFiles(true);
  adapter(first).publishStatus();
  EXPECT_FALSE(early->tryNext());

  first.coordinator->close();
  for (const auto& stream : {early, late}) {
    auto drained = std::async(std::launch::async, [stream] {
      while (stream->next()) {
      }
    });
    EXPECT_EQ(drained.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  }
}

TEST_F(SyncAdapterTest, DeletingEverythingNeedsTheOwnerAndDeletesNothingWithout) {
  adapter(first).turnOn({});
  adapter(first).setRecoveryKeySaved(true);
  first.store->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {}, std::nullopt, "",
                            Uuid::random(), first.clock->currentDate());
  first.masterKeys->setAuthenticationSucceeds(false);
  try {
    adapter(first).deleteEverything(SyncUI::SyncDeletionScope::thisDeviceOnly);
    ADD_FAILURE() << "deleted without the owner";
  } catch (const SyncUI::SyncError& error) {
    EXPECT_EQ(error.failure, SyncUI::SyncFailure::cancelled);
  }
  EXPECT_EQ(first.store->folderSummaries().size(), 1u);
  EXPECT_TRUE(adapter(first).makeStatus().isOn);

  first.masterKeys->setAuthenticationSucceeds(true);
  adapter(first).deleteEverything(SyncUI::SyncDeletionScope::thisDeviceOnly);
  EXPECT_TRUE(first.store->folderSummaries().empty());
  EXPECT_FALSE(adapter(first).makeStatus().isOn);
}

TEST_F(SyncAdapterTest, APairingAnswerThatCannotBeReadSaysSo) {
  adapter(second).makePairingRequest();
  try {
    adapter(second).acceptPairingAnswer("TOLVA-KEY1.garbage");
    ADD_FAILURE() << "accepted";
  } catch (const SyncUI::PairingFailure& failure) {
    EXPECT_EQ(failure.kind, SyncUI::PairingFailure::Kind::unreadable);
  }
}

}  // namespace
}  // namespace tolva::SyncCoordination::Testing
