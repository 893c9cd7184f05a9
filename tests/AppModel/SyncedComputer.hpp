#pragma once
// One computer's application model, set up, with sync over a shared cloud
// folder (the library key carried by the simulated keychain beside it, or
// in a keychain of the computer's own) through the bridge.
#include "AppModel/AppModelFixture.hpp"
#include "AppModel/SyncCoordinatorBridge.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"
#include "Vault/LibraryKeyStore.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace tolva::AppModel::Testing {

struct Transcribes final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceAssessment assess() const override { return {}; }
};

// Sync for the computer `name` over the shared cloud folder; the library
// key in `keychain`, this computer's own, or when none carried beside the
// cloud to every computer.
inline std::shared_ptr<SyncCoordination::SyncCoordinator> sharedFolderSync(
    const std::filesystem::path& cloud, std::string name, std::shared_ptr<Vault::LibraryKeyStore> keychain = nullptr) {
  SyncCoordination::SyncCoordinator::Setup setup;
  setup.eligibility = std::make_shared<Transcribes>();
  setup.deviceName = [name] { return name; };
  setup.launch.cloud = SyncCoordination::SyncLaunch::SharedFolder{cloud};
  setup.launch.fakeKeychainIsOn = keychain == nullptr;
  if (keychain) setup.platform.keychain = [keychain] { return keychain; };
  setup.defaults = std::make_shared<Platform::InMemoryPreferences>();
  setup.makeSound = SyncCoordination::TransferSound::make;
  setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
  setup.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
  return SyncCoordination::SyncCoordinator::make(std::move(setup));
}

struct SyncedComputer : Harness {
  std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator;
  std::shared_ptr<SyncCoordinatorBridge> bridge;
  std::unique_ptr<AppModel> app;
  int libraryChanges = 0;

  SyncedComputer(const std::filesystem::path& cloud, std::string name,
                 std::shared_ptr<Vault::LibraryKeyStore> keychain = nullptr) {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    coordinator = sharedFolderSync(cloud, std::move(name), std::move(keychain));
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
