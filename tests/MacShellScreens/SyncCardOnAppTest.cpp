// The library's sync card above the recording list, on a desktop
// application that syncs through a shared cloud folder: a problem sync
// meets shows its card, whose button acts through sync and takes it away;
// a paused transfer shows its card until hidden; without sync there is none.
#include "AppModel/SyncedComputer.hpp"
#include "MacApp/MacAppFixture.hpp"
#include "MacShell/Quick/ShellModel.hpp"
#include "Records/StoreFixture.hpp"
#include "ScreenTest/Screen.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"

#include <fstream>

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;

TolvaUI::GalleryScreen mainWindow(ShellModel& shell) {
  return {"macShell.main", "Tolva.MacShell", "MacMainWindow", [&shell](QObject*) {
            return QVariantMap{{"shell", QVariant::fromValue<QObject*>(&shell)}};
          }};
}

// A computer's desktop application with its main window's shell, syncing
// over `cloud` with the library key carried beside it.
struct SyncedMac : MacApp::Testing::MacHarness {
  std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator;
  std::shared_ptr<AppModel::SyncCoordinatorBridge> bridge;
  std::unique_ptr<MacApp::MacApp> app;
  std::unique_ptr<ShellModel> shell;

  SyncedMac(const std::filesystem::path& cloud, std::string name) {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    coordinator = AppModel::Testing::sharedFolderSync(cloud, std::move(name));
    bridge = std::make_shared<AppModel::SyncCoordinatorBridge>(coordinator);
    start();
    run([&](auto done) { app->model().finishSetup("en", Modes::AppUse::therapy, done); });
  }
  ~SyncedMac() {
    quit();
    bridge.reset();
    coordinator->close();
  }

  void start() {
    auto platform = this->platform();
    platform.sync = bridge;
    app = std::make_unique<MacApp::MacApp>(std::move(platform), preferences, services());
    shell = std::make_unique<ShellModel>(*app, [](std::string&) { return LockViewModel::Verdict::accepted; });
    shell->start();
    ASSERT_TRUE(processEventsUntil([&] {
      return app->model().phase() != AppModel::Phase::launching && app->model().lock() != SettingsUI::LockState::unlocking;
    }));
  }
  void quit() {
    shell.reset();
    app.reset();
    run([&](auto done) { bridge->close(done); });
  }

  void turnOn() {
    coordinator->service()->turnOn({});
    coordinator->service()->setRecoveryKeySaved(true);
    ASSERT_TRUE(processEventsUntil([&] { return bridge->status().isOn; }));
  }

  // A recording made here whose sound has yet to go to the cloud.
  void record() {
    const auto& environment = *app->model().environment();
    auto& records = *environment.records;
    const auto now = TolvaCore::Date::now();
    const auto folder = records.createFolder(TolvaCore::FolderKind::general, "", "Team", "en", {}, std::nullopt, "",
                                             TolvaCore::Uuid::random(), now);
    const auto session = records.createSession(folder.id, now, TolvaCore::RecordingMode::meeting, std::nullopt, "en",
                                               "Monday", false, std::nullopt, TolvaCore::Uuid::random(), now);
    const auto plain = environment.paths.scratchFolder(session.id);
    std::filesystem::create_directories(plain);
    std::ofstream(plain / "s0.caf", std::ios::binary) << std::string(70'000, 'a');
    const auto manifest = Records::Testing::manifestWith({"s0.caf"});
    records.setDuration(manifest, session.id);
    environment.audio.sealRecording(manifest, plain, session.id);
  }
};

TEST(SyncCardOnAppTest, AProblemShowsItsCardAndItsButtonActsThroughSync) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  studio.turnOn();
  {
    Screen screen(mainWindow(*studio.shell));
    ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
    screen.wait(300);
    EXPECT_FALSE(screen.isShown("syncProblemCard"));  // on, and nothing to say
    EXPECT_FALSE(screen.isShown("syncProgressCard"));
  }

  // The cloud now belongs to another account; the next launch finds it.
  studio.quit();
  SharedFolderCloud::openCloudInFolder(cloud.path())->switchAccount("account-2");
  studio.start();
  Screen screen(mainWindow(*studio.shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("syncProblemCard"); }, 20'000));
  EXPECT_EQ(screen.text("syncProblemTitle"), "A different Apple Account");
  EXPECT_FALSE(screen.isShown("syncProgressCard"));

  // "Move to this account" goes to sync, which takes the library there.
  EXPECT_EQ(screen.text("syncProblemButton1"), "Move to this account");
  screen.click("syncProblemButton1");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("syncProblemCard"); }, 20'000));
  EXPECT_TRUE(studio.bridge->status().problems.empty());
  EXPECT_TRUE(studio.bridge->status().isOn);
}

TEST(SyncCardOnAppTest, APausedTransferShowsItsCardUntilHidden) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  studio.turnOn();
  studio.coordinator->service()->pauseTransfer();
  studio.record();
  studio.coordinator->syncNow();

  Screen screen(mainWindow(*studio.shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("syncProgressCard"); }, 20'000));
  EXPECT_EQ(screen.text("syncProgressCount"), "0 of 1");
  EXPECT_EQ(screen.text("syncPauseButton"), "Resume");
  EXPECT_FALSE(screen.isShown("syncProblemCard"));

  screen.click("syncHideButton");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("syncProgressCard"); }));
  EXPECT_TRUE(studio.bridge->status().transfer.has_value());  // hidden, not ended
}

TEST(SyncCardOnAppTest, WithoutSyncTheListHasNoBanner) {
  MacApp::Testing::OpenApp mac;
  ShellModel shell(*mac.app, [](std::string&) { return LockViewModel::Verdict::accepted; });
  Screen screen(mainWindow(shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  EXPECT_FALSE(screen.isShown("banner"));
  EXPECT_EQ(shell.syncCard()->model(), nullptr);
}

}  // namespace
}  // namespace tolva::MacShell
