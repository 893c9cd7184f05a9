#pragma once
// One computer's application model, set up, with sync over a shared cloud
// folder (the library key carried by the simulated keychain beside it)
// through the bridge.
#include "AppModel/AppModelFixture.hpp"
#include "AppModel/SyncCoordinatorBridge.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace tolva::AppModel::Testing {

struct Transcribes final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceAssessment assess() const override { return {}; }
};

struct SyncedComputer : Harness {
  std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator;
  std::shared_ptr<SyncCoordinatorBridge> bridge;
  std::unique_ptr<AppModel> app;
  int libraryChanges = 0;

  SyncedComputer(const std::filesystem::path& cloud, std::string name) {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    SyncCoordination::SyncCoordinator::Setup setup;
    setup.eligibility = std::make_shared<Transcribes>();
    setup.deviceName = [name] { return name; };
    setup.launch.cloud = SyncCoordination::SyncLaunch::SharedFolder{cloud};
    setup.launch.fakeKeychainIsOn = true;
    setup.defaults = std::make_shared<Platform::InMemoryPreferences>();
    setup.makeSound = SyncCoordination::TransferSound::make;
    setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
    setup.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
    coordinator = SyncCoordination::SyncCoordinator::make(std::move(setup));
    bridge = std::make_shared<SyncCoordinatorBridge>(coordinator);
    auto withSync = platform();
    withSync.sync = bridge;
    app = std::make_unique<AppModel>(std::move(withSync));
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::general, done); });
    // From here on, only sync's arrivals refresh this library by themselves.
    QObject::connect(app.get(), &AppModel::revisionChanged, [this] { ++libraryChanges; });
  }
  ~SyncedComputer() {
    app.reset();
    bridge.reset();
    coordinator->close();
  }

  Records::RecordsStore& records() { return *app->environment()->records; }
};

}  // namespace tolva::AppModel::Testing
