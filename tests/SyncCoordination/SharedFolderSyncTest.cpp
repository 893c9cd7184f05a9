#include "AppServices/AudioStore.hpp"
#include "Records/EditsFixture.hpp"
#include "Records/StoreFixture.hpp"
#include "Support/TempFolder.hpp"
#include "SyncCoordination/SyncCoordinator.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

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

// Exit codes of a computer's process, for the parent to report.
enum Outcome : int { done = 0, noKey = 10, neverArrived = 11, noSound = 12, transcriptNeverCame = 13, failed = 14 };

// Syncs until `arrived` holds or a minute has passed.
bool syncUntil(Computer& computer, const std::function<bool()>& arrived) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!arrived()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    computer.coordinator->syncNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::optional<Records::Session> onlySession(Records::RecordsStore& store) {
  for (const auto& folder : store.folderSummaries())
    for (const auto& session : store.sessions(folder.folder.id)) return session;
  return std::nullopt;
}

// The recording computer: starts the library, records, and waits for the
// transcript that the other computer makes.
int runStudio(const fs::path& folder) {
  try {
    Computer studio(folder / "studio", folder / "cloud", "Studio");
    studio.coordinator->service()->turnOn({});
    studio.coordinator->service()->setRecoveryKeySaved(true);
    const auto recording = studio.record();
    const auto transcribed = [&] {
      return studio.store->transcriptExpectation(recording).kind == Records::TranscriptExpectation::Kind::present;
    };
    return syncUntil(studio, transcribed) ? done : transcriptNeverCame;
  } catch (const std::exception&) {
    return failed;
  }
}

// The transcribing computer: joins with the key the simulated keychain
// carries, takes arrivals over, receives the recording's sound and sends a
// transcript back (saved as a transcription job would save it).
int runDesk(const fs::path& folder) {
  try {
    Computer desk(folder / "desk", folder / "cloud", "Desk");
    if (!syncUntil(desk, [&] { return desk.coordinator->service()->joinIfKeyArrived(); })) return noKey;
    desk.coordinator->setTranscribesArrivals(true);
    std::optional<Records::Session> arrived;
    // Taken over here, its sound comes down for transcription by itself.
    const auto soundHere = [&] {
      arrived = onlySession(*desk.store);
      return arrived && desk.coordinator->gate()->mayTranscribe(arrived->id) &&
             desk.store->soundState(arrived->id) == Records::SoundState::here;
    };
    if (!syncUntil(desk, soundHere)) return neverArrived;
    if (desk.coordinator->prepareSound(arrived->id) != SoundForPlayback::ready) return noSound;
    for (const auto* name : {"s0.caf", "s1.caf"}) {
      const auto original = AppServices::AppPaths{folder / "studio"}.audioFolder(arrived->id) / (std::string(name) + ".sealed");
      if (contents(desk.audio->sealedFileURL(name, arrived->id)) != contents(original)) return noSound;
    }
    desk.store->saveMachineTranscript(Records::Testing::SmallTranscript().machine, arrived->id);
    desk.coordinator->syncNow();
    return syncUntil(desk, [&] { return desk.store->pendingChangeCount() == 0; }) ? done : failed;
  } catch (const std::exception&) {
    return failed;
  }
}

TEST(TwoProcessSyncTest, TwoComputersSyncARecordingItsSoundAndItsTranscriptThroughASharedFolder) {
  TempFolder temp;
  std::vector<pid_t> computers;
  for (const auto run : {runStudio, runDesk}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(run(temp.path()));
    computers.push_back(pid);
  }
  for (const auto pid : computers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), done) << "computer process " << pid;
  }
}

}  // namespace
}  // namespace tolva::SyncCoordination
