#pragma once
// The main window over a desktop application that syncs through a shared
// cloud folder, for the screen tests of what sync shows in the library.
#include "AppModel/SyncedComputer.hpp"
#include "MacApp/MacAppFixture.hpp"
#include "MacShellScreens/MainWindowScreen.hpp"
#include "Records/StoreFixture.hpp"

#include <fstream>

namespace tolva::MacShell::Testing {

// A recording made on `app`, whose sound has yet to go to any cloud, and
// the library told; answers its id.
inline TolvaCore::Uuid record(MacApp::MacApp& app) {
  const auto& environment = *app.model().environment();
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
  app.model().libraryDidChange();
  return session.id;
}

// A computer's desktop application with its main window's shell, syncing
// over `cloud`; the library key in `keychain`, or carried beside the cloud.
struct SyncedMac : MacApp::Testing::MacHarness {
  std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator;
  std::shared_ptr<AppModel::SyncCoordinatorBridge> bridge;
  std::unique_ptr<MacApp::MacApp> app;
  std::unique_ptr<ShellModel> shell;

  SyncedMac(const std::filesystem::path& cloud, std::string name,
            std::shared_ptr<Vault::LibraryKeyStore> keychain = nullptr) {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    coordinator = AppModel::Testing::sharedFolderSync(cloud, std::move(name), std::move(keychain));
    bridge = std::make_shared<AppModel::SyncCoordinatorBridge>(coordinator);
    start();
    run([&](auto done) { app->model().finishSetup("en", Modes::AppUse::therapy, done); });
  }
  ~SyncedMac() {
    quit();
    bridge.reset();
    coordinator->close();
  }

  // A launch of the application, its main window's shell started.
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
  // The application ends; sync is closed as the next launch finds it.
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

  TolvaUI::GalleryScreen window() { return mainWindow(*shell); }

  // A recording made here whose sound has yet to go to the cloud.
  TolvaCore::Uuid record() { return Testing::record(*app); }
};

}  // namespace tolva::MacShell::Testing
