#include "AppServices/AudioStore.hpp"
#include "Records/StoreFixture.hpp"
#include "Support/TempFolder.hpp"
#include "SyncCoordination/SyncCoordinator.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace tolva::SyncCoordination {
namespace {

using TolvaCore::Uuid;
namespace fs = std::filesystem;

struct Transcribes final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceAssessment assess() const override { return {}; }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One computer's application over its own library folder, syncing through a
// cloud folder that the other shares, with the sound transfer it ships with
// and the library key in the simulated keychain beside the cloud.
struct Computer {
  fs::path root;
  std::shared_ptr<Vault::Vault> vault =
      std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
  std::shared_ptr<Records::RecordsStore> store;
  AppServices::AppPaths paths;
  std::shared_ptr<AppServices::AudioStore> audio;
  std::shared_ptr<SyncCoordinator> coordinator;

  Computer(const fs::path& library, const fs::path& cloud, std::string name) : paths{library} {
    vault->createMasterKey();
    store = Records::RecordsStore::inMemory(vault);
    paths.createFolders();
    audio = std::make_shared<AppServices::AudioStore>(store, vault, paths);
    SyncCoordinator::Setup setup;
    setup.eligibility = std::make_shared<Transcribes>();
    setup.deviceName = [name] { return name; };
    setup.launch.cloud = SyncLaunch::SharedFolder{cloud};
    setup.launch.fakeKeychainIsOn = true;
    setup.defaults = std::make_shared<Platform::InMemoryPreferences>();
    setup.makeSound = TransferSound::make;
    setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
    setup.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
    coordinator = SyncCoordinator::make(std::move(setup));
    coordinator->open({paths, vault, store, audio});
    coordinator->libraryUnlocked();
  }
  ~Computer() { coordinator->close(); }

  // A recording made here with two sealed segments.
  Uuid record() {
    const auto folder = store->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {}, std::nullopt,
                                            "", Uuid::random(), TolvaCore::Date::now());
    const auto session = store->createSession(folder.id, TolvaCore::Date::now(), TolvaCore::RecordingMode::session,
                                              std::nullopt, "he", "Monday", false, std::nullopt, Uuid::random(),
                                              TolvaCore::Date::now());
    const auto plain = paths.scratchFolder(session.id);
    fs::create_directories(plain);
    std::ofstream(plain / "s0.caf", std::ios::binary) << std::string(70'000, 'a');
    std::ofstream(plain / "s1.caf", std::ios::binary) << std::string(30'000, 'b');
    const auto manifest = Records::Testing::manifestWith({"s0.caf", "s1.caf"});
    store->setDuration(manifest, session.id);
    audio->sealRecording(manifest, plain, session.id);
    return session.id;
  }
};

TEST(SharedFolderSyncTest, ARecordingMadeOnOneComputerArrivesWithItsSoundOnTheOther) {
  TempFolder temp;
  Computer studio(temp.path() / "studio", temp.path() / "cloud", "Studio");
  Computer desk(temp.path() / "desk", temp.path() / "cloud", "Desk");

  studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  ASSERT_TRUE(desk.coordinator->service()->joinIfKeyArrived());

  const auto recording = studio.record();
  studio.coordinator->syncNow();
  studio.coordinator->syncNow();  // the parts listed in the first run are in the cloud by the second
  ASSERT_EQ(studio.store->soundState(recording), Records::SoundState::here);
  desk.coordinator->syncNow();

  const auto arrived = desk.store->session(recording);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->title, "Monday");
  EXPECT_EQ(desk.store->soundState(recording), Records::SoundState::inCloud);
  EXPECT_EQ(desk.coordinator->transcriptWait(recording), TranscriptWait(TranscriptWaiting{"Studio", true}));

  EXPECT_EQ(desk.coordinator->prepareSound(recording), SoundForPlayback::ready);
  for (const auto* name : {"s0.caf", "s1.caf"}) {
    const auto here = desk.audio->sealedFileURL(name, recording);
    ASSERT_TRUE(fs::exists(here)) << name;
    EXPECT_EQ(contents(here), contents(studio.audio->sealedFileURL(name, recording))) << name;
  }
  EXPECT_EQ(desk.store->soundState(recording), Records::SoundState::here);
}

}  // namespace
}  // namespace tolva::SyncCoordination
