// The application model over the desktop's own platform, in a private
// session: a Secret Service of the test's own, data and preferences in a
// temporary home, and diagnostics in a folder of the test.
// GIO before Qt, whose "signals" keyword would break its headers.
#include "PrivateKeyring.hpp"

#include "AppModel/AppModel.hpp"
#include "AppServices/DiagnosticsLog.hpp"
#include "DesktopPlatform/StandardPlatform.hpp"
#include "Platform/AudioOutput/AudioOutput.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

namespace tolva::DesktopPlatform {
namespace {

namespace fs = std::filesystem;
using AppModel::Phase;
using AppServices::DiagnosticEvent;
using PlatformPamAuthentication::PasswordVerdict;
using SettingsUI::LockScreenModel;
using SettingsUI::LockState;
using SyncCoordination::SyncLaunch;

void run(const std::function<void(AppModel::AppModel::Done)>& operation) {
  bool done = false;
  operation([&done] { done = true; });
  ASSERT_TRUE(processEventsUntil([&done] { return done; }));
}

class StandardPlatformTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { AppModel::Testing::PrivateKeyring::start(); }
  static void TearDownTestSuite() { AppModel::Testing::PrivateKeyring::stop(); }

  StandardPlatformTest() {
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    diagnostics.start();
  }
  ~StandardPlatformTest() override {
    PlatformSecureStore::ScriptedAuthentication authentication;
    PlatformSecureStore::SecretServiceStore(authentication).remove({"app.tolva.Tolva", "master-key", false, {}});
  }

  StandardPlatform make(SyncLaunch sync = {}) {
    PlatformChoices choices;
    choices.sync = std::move(sync);
    choices.diagnostics = &diagnostics;
    choices.passwordCheck = [](std::string& password) {
      return password == "correct horse" ? PasswordVerdict::accepted : PasswordVerdict::rejected;
    };
    return standardPlatform(std::move(choices));
  }

  std::vector<DiagnosticEvent::Kind> recorded() {
    std::vector<DiagnosticEvent::Kind> kinds;
    for (const auto& event : AppServices::DiagnosticsLog(diagnosticsFolder()).events(100)) kinds.push_back(event.kind);
    return kinds;
  }
  fs::path diagnosticsFolder() const { return home.path() / "diagnostics"; }

  TempFolder home;
  AppCore::AppDiagnostics diagnostics{diagnosticsFolder(), std::make_shared<Platform::LinuxSystemFacts>(),
                                      AppCore::ApplicationInfo::current()};
};

TEST_F(StandardPlatformTest, EveryServiceIsThereAndNoneReachesOutWhenMade) {
  const auto made = make();
  const auto& platform = made.platform;
  EXPECT_EQ(platform.paths().root, home.path() / "data" / "Tolva");
  EXPECT_TRUE(platform.secureStore && platform.authentication && platform.deviceSecurity && platform.preferences);
  EXPECT_EQ(platform.authentication, made.presence);
  EXPECT_EQ(platform.deviceSecurity->currentStatus(), (SettingsUI::DeviceSecurityStatus{true, {}}));
  EXPECT_TRUE(platform.clock && platform.systemFacts && platform.output);
  EXPECT_TRUE(platform.jobs.sleep && platform.jobs.thermal && platform.jobs.speeds && platform.jobs.clock);
  EXPECT_NE(platform.jobs.engines, nullptr) << "a job always finds its speech engines";
  EXPECT_EQ(platform.sync, made.sync);
  EXPECT_FALSE(made.sync->isAvailable());
  // The private session has no sound server: the output says so when a
  // stream is asked for, not when the platform is made.
  EXPECT_THROW(platform.output->openStream(48000, [](std::span<float>) {}), std::system_error);
}

TEST_F(StandardPlatformTest, TheLibraryIsSetUpAndOpensAgainOnlyWithTheLoginPassword) {
  {
    auto made = make();
    const auto check = made.presence->lockScreenCheck();
    AppModel::AppModel app(made.platform);
    run([&](auto done) { app.launch(done); });
    ASSERT_EQ(app.phase(), Phase::setup);
    run([&](auto done) { app.finishSetup("en", Modes::AppUse::therapy, done); });
    ASSERT_EQ(app.phase(), Phase::main);
    EXPECT_EQ(app.lock(), std::nullopt);
    EXPECT_TRUE(fs::is_directory(home.path() / "data" / "Tolva" / "records"));
    EXPECT_TRUE(fs::exists(home.path() / "config" / "Tolva" / "preferences.json"));

    app.lockNow();
    EXPECT_EQ(app.lock(), LockState::locked);
    run([&](auto done) { app.unlock(done); });
    EXPECT_EQ(app.lock(), LockState::failed) << "no password was typed";
    std::string wrong = "wrong";
    EXPECT_EQ(check(wrong), LockScreenModel::Verdict::rejected);
    run([&](auto done) { app.unlock(done); });
    EXPECT_EQ(app.lock(), LockState::failed);
    std::string right = "correct horse";
    EXPECT_EQ(check(right), LockScreenModel::Verdict::accepted);
    run([&](auto done) { app.unlock(done); });
    EXPECT_EQ(app.lock(), std::nullopt);
  }
  const auto kinds = recorded();
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), DiagnosticEvent::Kind::appLocked), kinds.end());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), DiagnosticEvent::Kind::appUnlocked), kinds.end());

  // The next launch finds the library set up and its key in the keyring.
  auto made = make();
  AppModel::AppModel app(made.platform);
  run([&](auto done) { app.launch(done); });
  ASSERT_EQ(app.phase(), Phase::main);
  EXPECT_EQ(app.lock(), LockState::failed) << "the launch's own unlock has no password";
  std::string right = "correct horse";
  made.presence->confirm(right);
  run([&](auto done) { app.unlock(done); });
  EXPECT_EQ(app.lock(), std::nullopt);
}

TEST_F(StandardPlatformTest, TheLaunchSettingsChooseTheCloudSyncOpensOver) {
  const fs::path cloud = home.path() / "cloud";
  struct Case {
    const char* name;
    SyncLaunch launch;
    bool available;
  };
  const Case cases[] = {
      {"no cloud", SyncLaunch{}, false},
      {"in memory", SyncLaunch{SyncLaunch::InMemory{}}, true},
      {"shared folder", SyncLaunch{SyncLaunch::SharedFolder{cloud}}, true},
  };
  int index = 0;
  for (const auto& c : cases) {
    // A library of its own for each case.
    setenv("XDG_DATA_HOME", (home.path() / ("data-" + std::to_string(index++))).c_str(), 1);
    auto made = make(c.launch);
    auto app = std::make_unique<AppModel::AppModel>(made.platform);
    run([&](auto done) { app->launch(done); });
    EXPECT_EQ(app->phase(), Phase::setup) << c.name;
    EXPECT_EQ(made.sync->isAvailable(), c.available) << c.name;
    app.reset();
  }
  EXPECT_TRUE(fs::exists(cloud / "lock")) << "the simulated cloud is kept in the shared folder";
}

}  // namespace
}  // namespace tolva::DesktopPlatform
