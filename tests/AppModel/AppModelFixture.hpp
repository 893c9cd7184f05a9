#pragma once
// An application model over a root of the test's own, with in-memory
// preferences, a manual clock and a keyring the test chooses: the real
// Secret Service of a private session, or an in-memory one for tests that
// only need an unlocked library.
#include "AppCore/SpeedRecords.hpp"
#include "AppModel/AppModel.hpp"
#include "Platform/AudioOutput/SimulatedAudioOutput.hpp"
#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"
#include "Platform/ThermalState/ThermalState.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "SettingsUI/Samples/SampleDeviceSecurity.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tolva::AppModel::Testing {

using AppServices::DiagnosticEvent;
using SettingsUI::LockState;

struct Harness {
  TempFolder temp;
  std::shared_ptr<PlatformSecureStore::ScriptedAuthentication> authentication =
      std::make_shared<PlatformSecureStore::ScriptedAuthentication>();
  std::shared_ptr<PlatformSecureStore::SecureStore> keyring;
  std::shared_ptr<SettingsUI::SampleDeviceSecurity> security =
      std::make_shared<SettingsUI::SampleDeviceSecurity>(SettingsUI::DeviceSecurityStatus{true, {}});
  std::shared_ptr<Platform::InMemoryPreferences> preferences = std::make_shared<Platform::InMemoryPreferences>();
  std::shared_ptr<ScreenRuntime::ManualScreenClock> clock = std::make_shared<ScreenRuntime::ManualScreenClock>();
  std::shared_ptr<NoSync> sync = std::make_shared<NoSync>();
  std::shared_ptr<Platform::SimulatedAudioOutput> output = std::make_shared<Platform::SimulatedAudioOutput>();
  std::vector<DiagnosticEvent::Kind> events;

  AppServices::AppPaths paths() const { return AppServices::AppPaths{temp.path() / "Tolva"}; }

  AppPlatform platform() {
    AppPlatform platform;
    platform.applicationIdentifier = "app.tolva.Tests." + std::to_string(::getpid());
    platform.paths = [root = paths()] { return root; };
    platform.systemBuild = "test build";
    platform.secureStore = keyring;
    platform.authentication = authentication;
    platform.deviceSecurity = security;
    platform.preferences = preferences;
    platform.clock = clock;
    platform.jobs = {std::make_shared<Platform::MemorySleepInhibitor>(),
                     std::make_shared<Platform::ManualThermalState>(),
                     std::make_shared<AppCore::SpeedRecords>(preferences), nullptr, clock};
    platform.systemFacts = std::make_shared<Platform::LinuxSystemFacts>();
    platform.record = [this](DiagnosticEvent::Kind kind, std::optional<std::int64_t>) { events.push_back(kind); };
    platform.sync = sync;
    platform.output = output;
    return platform;
  }

  // A model as one launch of the application makes it.
  std::unique_ptr<AppModel> model() { return std::make_unique<AppModel>(platform()); }

  static void run(const std::function<void(AppModel::Done)>& operation) {
    bool done = false;
    operation([&done] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
  }
};

// A model past first-run setup over an in-memory keyring: unlocked, in the
// main phase, with an empty library.
struct SetUpLibrary : Harness {
  std::unique_ptr<AppModel> app;

  SetUpLibrary() {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    app = model();
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  }

  Records::RecordsStore& records() { return *app->environment()->records; }

  std::optional<Records::Folder> makeFolder(TolvaCore::FolderKind kind, std::string name, std::string code = {}) {
    std::optional<Records::Folder> made;
    bool answered = false;
    app->createFolder(kind, std::move(name), std::move(code), std::nullopt, [&](auto folder) {
      made = folder;
      answered = true;
    });
    EXPECT_TRUE(processEventsUntil([&] { return answered; }));
    return made;
  }
};

}  // namespace tolva::AppModel::Testing
