#include "AppServices/AudioStore.hpp"
#include "AppServices/SessionService.hpp"
#include "JobCenter/JobCenter.hpp"
#include "JobCenter/PackEngines.hpp"
#include "JobCenter/RandomWeightModels.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "Platform/ThermalState/ThermalState.hpp"
#include "Records/StoreFixture.hpp"
#include "ScreenRuntime/SystemScreenClock.hpp"
#include "Support/SpokenConversation.hpp"
#include "Support/TempFolder.hpp"
#include "SyncCoordination/SyncCoordinator.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

namespace tolva::SyncCoordination {
namespace {

using TolvaCore::Uuid;
namespace fs = std::filesystem;

struct FixedTier final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceTier tier;
  explicit FixedTier(DeviceCapacity::DeviceTier tier) : tier(tier) {}
  DeviceCapacity::DeviceAssessment assess() const override {
    DeviceCapacity::DeviceAssessment assessment;
    assessment.tier = tier;
    return assessment;
  }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One computer's library over its own folder, syncing through a cloud
// folder that the other shares, with the sound transfer it ships with
// and the library key in the simulated keychain beside the cloud. `wire`
// sets the owner's callbacks before sync opens.
struct Computer {
  fs::path root;
  std::shared_ptr<Vault::Vault> vault =
      std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
  std::shared_ptr<Records::RecordsStore> store;
  AppServices::AppPaths paths;
  std::shared_ptr<AppServices::AudioStore> audio;
  std::shared_ptr<SyncCoordinator> coordinator;

  Computer(const fs::path& library, const fs::path& cloud, std::string name,
           DeviceCapacity::DeviceTier tier = DeviceCapacity::DeviceTier::transcribes,
           const std::function<void(SyncCoordinator&)>& wire = {})
      : paths{library} {
    vault->createMasterKey();
    store = Records::RecordsStore::inMemory(vault);
    paths.createFolders();
    audio = std::make_shared<AppServices::AudioStore>(store, vault, paths);
    SyncCoordinator::Setup setup;
    setup.eligibility = std::make_shared<FixedTier>(tier);
    setup.deviceName = [name] { return name; };
    setup.launch.cloud = SyncLaunch::SharedFolder{cloud};
    setup.launch.fakeKeychainIsOn = true;
    setup.defaults = std::make_shared<Platform::InMemoryPreferences>();
    setup.makeSound = TransferSound::make;
    setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
    setup.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
    coordinator = SyncCoordinator::make(std::move(setup));
    if (wire) wire(*coordinator);
    coordinator->open({paths, vault, store, audio});
    coordinator->libraryUnlocked();
  }
  ~Computer() { coordinator->close(); }

  Uuid newFolder() {
    return store
        ->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {}, std::nullopt, "", Uuid::random(),
                       TolvaCore::Date::now())
        .id;
  }

  // A recording made here with two sealed segments.
  Uuid record() {
    const auto session = store->createSession(newFolder(), TolvaCore::Date::now(), TolvaCore::RecordingMode::session,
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

// One computer's application as it handles sync and transcription: its job
// center transcribes with the engines of the installed packs and asks sync's
// gate first, the library's unfinished jobs are queued when sync says jobs
// are waiting, and every change a job makes is synced.
struct Application {
  QObject mainThread;  // where the coordinator's callbacks hop to
  Computer computer;
  std::shared_ptr<LanguagePacks::PackLibrary> packs;
  AppCore::ModelFiles models;
  std::shared_ptr<Platform::MemorySleepInhibitor> sleep = std::make_shared<Platform::MemorySleepInhibitor>();
  std::unique_ptr<JobCenter::JobCenter> jobs;

  Application(const fs::path& library, const fs::path& cloud, std::string name, DeviceCapacity::DeviceTier tier)
      : computer(library, cloud, std::move(name), tier,
                 [this](SyncCoordinator& coordinator) {
                   coordinator.setOnJobsWaiting([this] {
                     QMetaObject::invokeMethod(&mainThread, [this] { jobs->resumeUnfinished(); }, Qt::QueuedConnection);
                   });
                 }),
        packs(std::make_shared<LanguagePacks::PackLibrary>(library / "packs", "test build")),
        models{packs, library / "models"} {
    JobCenter::JobPlatform platform{sleep, std::make_shared<Platform::ManualThermalState>(), nullptr,
                                    std::make_shared<JobCenter::PackEngines>(),
                                    std::make_shared<ScreenRuntime::SystemScreenClock>()};
    jobs = std::make_unique<JobCenter::JobCenter>(platform, [this] {
      return std::optional<JobCenter::JobContext>(JobCenter::JobContext{service(), computer.store, models, false});
    });
    jobs->transcriptionGate = computer.coordinator->gate();
    jobs->onChange = [this] { computer.coordinator->scheduleSync(); };
  }

  AppServices::SessionService service() const {
    return AppServices::SessionService(computer.store, *computer.audio, computer.paths);
  }
  SyncCoordinator& sync() const { return *computer.coordinator; }

  // A recording of a spoken conversation brought into the library here.
  Uuid importRecording(const fs::path& sound) {
    AppServices::NewSessionDetails details;
    details.folderID = computer.newFolder();
    details.date = TolvaCore::Date::now();
    details.language = TolvaCore::LanguageCode("en");
    details.title = "Intake";
    details.isClinicalMaterial = true;
    details.declaredParticipants = 2;
    const auto session = service().importFile(sound, details).id;
    sync().scheduleSync();
    return session;
  }

  bool jobEnded(const Uuid& session) const {
    const auto* progress = jobs->progressOf(session);
    return progress && progress->outcome() != JobCenter::JobProgress::Outcome::waiting &&
           progress->outcome() != JobCenter::JobProgress::Outcome::running;
  }
};

// Runs the main thread's events until `condition` holds or a minute has passed.
bool runUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::optional<Records::Session> onlySession(Records::RecordsStore& store) {
  for (const auto& folder : store.folderSummaries())
    for (const auto& session : store.sessions(folder.folder.id)) return session;
  return std::nullopt;
}

// Exit codes of a computer's process, for the parent to report.
enum Outcome : int {
  done = 0,
  noKey = 10,
  neverTranscribed = 11,
  jobFailed = 12,
  transcriptNotSent = 13,
  transcriptNeverCame = 14,
  gateLetThrough = 15,
  notTheDesksTranscript = 16,
  failed = 17,
};

// A computer's process has a Qt application of its own: the job center's
// events reach the main thread through its event loop.
struct ProcessApplication {
  int argc = 1;
  char name[6] = "tolva";
  char* argv[2] = {name, nullptr};
  QCoreApplication application{argc, argv};
};

// The recording computer, one that only reads and records: starts the
// library, brings a recording in and waits for the transcript the other
// computer makes. Its own job for the recording is held by sync's gate.
int runStudio(const fs::path& folder, const fs::path& conversation) {
  try {
    ProcessApplication process;
    Application studio(folder / "studio", folder / "cloud", "Studio",
                       DeviceCapacity::DeviceTier::readsAndRecordsOnly);
    studio.sync().service()->turnOn({});
    studio.sync().service()->setRecoveryKeySaved(true);
    const auto recording = studio.importRecording(conversation);
    const auto transcribed = [&] {
      return studio.jobEnded(recording) && studio.computer.store->transcriptExpectation(recording).kind ==
                                               Records::TranscriptExpectation::Kind::present;
    };
    if (!runUntil(transcribed)) return transcriptNeverCame;
    // Without a pack here, a job let through would have failed instead.
    if (studio.jobs->progressOf(recording)->outcome() != JobCenter::JobProgress::Outcome::stopped)
      return gateLetThrough;
    const auto transcript = studio.computer.store->machineTranscript(recording);
    if (!transcript || transcript->modelID != LanguagePacks::PackCatalog::multilingual().modelID)
      return notTheDesksTranscript;
    return done;
  } catch (const std::exception& error) {
    std::cerr << "Studio: " << error.what() << '\n';
    return failed;
  }
}

// The transcribing computer: joins with the key the simulated keychain
// carries, has the pack with random-weight models installed and takes
// arrivals over; sync brings the recording's sound down, its job center
// transcribes it and sync sends the transcript back.
int runDesk(const fs::path& folder) {
  try {
    ProcessApplication process;
    Application desk(folder / "desk", folder / "cloud", "Desk", DeviceCapacity::DeviceTier::transcribes);
    JobCenter::Testing::installRandomWeightPack(*desk.packs, LanguagePacks::PackCatalog::multilingual(),
                                                folder / "desk-download");
    JobCenter::Testing::installSharedModels(desk.models.sharedDirectory);
    if (!runUntil([&] { return desk.sync().service()->joinIfKeyArrived(); })) return noKey;
    desk.sync().setTranscribesArrivals(true);
    std::optional<Records::Session> arrived;
    const auto transcribed = [&] {
      arrived = onlySession(*desk.computer.store);
      return arrived && desk.jobEnded(arrived->id);
    };
    if (!runUntil(transcribed)) return neverTranscribed;
    if (desk.jobs->progressOf(arrived->id)->outcome() != JobCenter::JobProgress::Outcome::finished ||
        desk.computer.store->session(arrived->id)->stage != TolvaCore::JobStage::readyForReview)
      return jobFailed;
    return runUntil([&] { return desk.computer.store->pendingChangeCount() == 0; }) ? done : transcriptNotSent;
  } catch (const std::exception& error) {
    std::cerr << "Desk: " << error.what() << '\n';
    return failed;
  }
}

TEST(TwoProcessSyncTest, TheDeviceThatTakesARecordingOverTranscribesItAndTheTranscriptComesBack) {
  if (!fs::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  TempFolder temp;
  const SpokenLine lines[] = {
      {"en-us", "Good morning, thank you for coming in today."},
      {"en+f3", "Thank you. It has been a difficult week for me."},
  };
  const auto conversation = spokenConversation(temp.path(), lines);
  const std::pair<const char*, std::function<int()>> runs[] = {
      {"Studio", [&] { return runStudio(temp.path(), conversation); }},
      {"Desk", [&] { return runDesk(temp.path()); }},
  };
  std::vector<std::pair<const char*, pid_t>> computers;
  for (const auto& [name, run] : runs) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(run());
    computers.emplace_back(name, pid);
  }
  for (const auto& [name, pid] : computers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << name;
    EXPECT_EQ(WEXITSTATUS(status), done) << name << "'s exit code, one of Outcome";
  }
}

}  // namespace
}  // namespace tolva::SyncCoordination
