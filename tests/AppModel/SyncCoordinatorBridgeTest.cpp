// The application model syncing through the sync coordinator: two
// computers' models over their own library folders share a cloud folder.
#include "AppModel/SyncCoordinatorBridge.hpp"
#include "AppModelFixture.hpp"
#include "ServicesFixture.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"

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

struct Transcribes final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceAssessment assess() const override { return {}; }
};

// One computer's application model, set up, with sync over `cloud` (the
// library key carried by the simulated keychain beside it) through the bridge.
struct SyncedComputer : Harness {
  std::shared_ptr<SyncCoordinator> coordinator;
  std::shared_ptr<SyncCoordinatorBridge> bridge;
  std::unique_ptr<AppModel> app;
  int libraryChanges = 0;

  SyncedComputer(const fs::path& cloud, std::string name) {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    SyncCoordinator::Setup setup;
    setup.eligibility = std::make_shared<Transcribes>();
    setup.deviceName = [name] { return name; };
    setup.launch.cloud = SyncCoordination::SyncLaunch::SharedFolder{cloud};
    setup.launch.fakeKeychainIsOn = true;
    setup.defaults = std::make_shared<Platform::InMemoryPreferences>();
    setup.makeSound = SyncCoordination::TransferSound::make;
    setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
    setup.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
    coordinator = SyncCoordinator::make(std::move(setup));
    bridge = std::make_shared<SyncCoordinatorBridge>(coordinator);
    auto withSync = platform();
    withSync.sync = bridge;
    app = std::make_unique<AppModel>(std::move(withSync));
    SyncCoordinatorBridge::Handlers handlers;
    handlers.libraryChanged = [this] { ++libraryChanges; };
    bridge->setHandlers(std::move(handlers));
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::general, done); });
  }
  ~SyncedComputer() {
    app.reset();
    bridge.reset();
    coordinator->close();
  }

  Records::RecordsStore& records() { return *app->environment()->records; }
};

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
  // The arrival reaches the desk's model on its main thread.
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

}  // namespace
}  // namespace tolva::AppModel::Testing
