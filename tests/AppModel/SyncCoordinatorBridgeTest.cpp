// The application model syncing through the sync coordinator: two
// computers' models over their own library folders share a cloud folder.
#include "AppModel/SyncedComputer.hpp"
#include "ServicesFixture.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

#include <QThread>

#include <chrono>
#include <fstream>
#include <thread>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using SyncCoordination::SyncCoordinator;
using TolvaCore::Uuid;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SyncCoordinatorBridgeTest, ASavedRecordingReachesTheOtherLibraryWhichPreparesItsSound) {
  TempFolder cloud;
  SyncedComputer studio(cloud.path(), "Studio");
  SyncedComputer desk(cloud.path(), "Desk");
  ASSERT_TRUE(studio.bridge->isAvailable());
  EXPECT_TRUE(studio.bridge->offersTurnOn());
  studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  EXPECT_FALSE(studio.bridge->offersTurnOn());
  ASSERT_TRUE(desk.coordinator->service()->joinIfKeyArrived());

  // Saved through the model, the recording goes to sync by itself.
  const RecordingControl::RecordingPlan plan{
      Uuid::random(), Uuid(), "", TolvaCore::RecordingMode::meeting, std::nullopt, "en", false, 2, "Tuesday"};
  const auto directory = *studio.app->recordingDirectory(plan.id);
  fs::create_directories(directory);
  const auto manifest = AppServices::Testing::manifestOf({TolvaCore::RecordingTrackRole::microphone}, 2);
  for (const auto& segment : manifest.tracks[0].segments)
    AppServices::Testing::writeSegment(directory / segment.fileName, 1.0, 0.25f);
  std::optional<bool> saved;
  studio.app->saveRecording(manifest, plan, [&](bool answer) { saved = answer; });
  ASSERT_TRUE(processEventsUntil([&] { return saved.has_value(); }));
  ASSERT_TRUE(*saved);
  const auto folder = *studio.app->settings().defaultFolderID;
  const auto recording = studio.records().sessions(folder).at(0).id;

  std::optional<Records::Session> arrived;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!(arrived = desk.records().session(recording)) && std::chrono::steady_clock::now() < deadline) {
    desk.coordinator->syncNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->title, "Tuesday");
  // The arrival refreshes the desk's lists on its main thread.
  EXPECT_TRUE(processEventsUntil([&] { return desk.libraryChanges > 0; }));
  EXPECT_NE(desk.records().soundState(recording), Records::SoundState::here);

  // The sound goes up in the studio's own rounds and the desk learns of it by
  // its next run, so the desk asks again until the sound is there.
  bool ready = false;
  const auto soundDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ready && std::chrono::steady_clock::now() < soundDeadline) {
    studio.coordinator->syncNow();
    desk.coordinator->syncNow();
    std::optional<bool> answer;
    desk.bridge->prepareSound(recording, [&](bool isReady) { answer = isReady; });
    ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); }));
    ready = *answer;
  }
  ASSERT_TRUE(ready);
  for (const auto& segment : manifest.tracks[0].segments) {
    const auto here = desk.app->environment()->audio.sealedFileURL(segment.fileName, recording);
    ASSERT_TRUE(fs::exists(here)) << segment.fileName;
    EXPECT_EQ(contents(here), contents(studio.app->environment()->audio.sealedFileURL(segment.fileName, recording)));
  }
}

// Sync's status as the application model hears of it: each change on the
// main thread, read from the bridge when it arrives.
struct HeardStatus {
  std::optional<SyncUI::SyncStatus> status;
  bool needsLibraryKey = false;

  explicit HeardStatus(SyncedComputer& computer) {
    QObject::connect(computer.app.get(), &AppModel::syncStatusChanged, [this, &computer] {
      EXPECT_EQ(QThread::currentThread(), computer.app->thread());
      status = computer.bridge->status();
      needsLibraryKey = computer.bridge->needsLibraryKey();
    });
  }
};

TEST(SyncCoordinatorBridgeTest, TheStatusTurnsOnWithSyncAndAComputerWhoseKeyIsGoneNeedsIt) {
  TempFolder cloud;
  SyncedComputer studio(cloud.path(), "Studio");
  HeardStatus studioHears(studio);
  EXPECT_FALSE(studio.bridge->status().isOn);
  const auto recoveryKey = studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  ASSERT_TRUE(processEventsUntil([&] { return studioHears.status && studioHears.status->isOn; }));
  EXPECT_FALSE(studioHears.needsLibraryKey);

  // The desk keeps the key in a keychain of its own; it joins by the
  // recovery key, then loses the key, as a reset keychain would.
  const auto deskKeys = std::make_shared<Vault::InMemoryLibraryKeyStore>();
  SyncedComputer desk(cloud.path(), "Desk", deskKeys);
  HeardStatus deskHears(desk);
  desk.coordinator->service()->joinWithRecoveryKey(recoveryKey);
  ASSERT_TRUE(processEventsUntil([&] { return deskHears.status && deskHears.status->isOn; }));
  EXPECT_FALSE(deskHears.needsLibraryKey);
  deskKeys->deleteLibraryKey();

  // Opened again, as at the next launch, sync on the desk finds no key.
  Harness::run([&](auto done) { desk.bridge->open(*desk.app->environment(), SettingsUI::BiometryKind::none, done); });
  Harness::run([&](auto done) { desk.bridge->libraryUnlocked(done); });
  ASSERT_TRUE(processEventsUntil([&] { return deskHears.needsLibraryKey; }));
  EXPECT_TRUE(deskHears.status->isOn);
  EXPECT_TRUE(deskHears.status->needsLibraryKey);
  EXPECT_FALSE(studio.bridge->needsLibraryKey());
}

TEST(SyncCoordinatorBridgeTest, TheTurnOnFlowComesFromSyncAndItsOutcomeTurnsSyncOn) {
  TempFolder cloud;
  SyncedComputer studio(cloud.path(), "Studio");
  ASSERT_TRUE(studio.bridge->offersTurnOn());
  // The job center holds its jobs at sync's gate.
  EXPECT_EQ(studio.app->jobs().transcriptionGate, studio.coordinator->gate());

  studio.app->beginSyncTurnOn();
  auto* flow = qobject_cast<SyncUI::SyncTurnOnModel*>(studio.app->syncTurnOn());
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->step(), SyncUI::SyncTurnOnModel::Step::offer);

  // The flow's own service is sync's: what it turns on is this library's sync.
  studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  bool finished = false;
  studio.app->finishSyncTurnOn(SyncTurnOnOutcome::startedLibrary, [&] { finished = true; });
  ASSERT_TRUE(processEventsUntil([&] { return finished; }));
  EXPECT_EQ(studio.app->syncTurnOn(), nullptr);
  EXPECT_TRUE(studio.coordinator->status().isOn);
  EXPECT_FALSE(studio.bridge->offersTurnOn());

  // Nothing is awaited from another computer for a recording made nowhere.
  std::optional<std::optional<TranscriptWaiting>> wait;
  studio.bridge->transcriptWait(Uuid::random(), [&](auto answer) { wait = answer; });
  ASSERT_TRUE(processEventsUntil([&] { return wait.has_value(); }));
  EXPECT_EQ(*wait, std::nullopt);

  // Closed, sync offers no flow.
  bool closed = false;
  studio.bridge->close([&] { closed = true; });
  ASSERT_TRUE(processEventsUntil([&] { return closed; }));
  EXPECT_EQ(studio.bridge->makeTurnOnModel(nullptr), nullptr);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
