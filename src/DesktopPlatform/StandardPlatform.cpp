#include "DesktopPlatform/StandardPlatform.hpp"

#include "AppCore/SpeedRecords.hpp"
#include "AppModel/LaunchHooks.hpp"
#include "DesktopPlatform/ContinuousScreenClock.hpp"
#include "DesktopPlatform/DesktopSecurity.hpp"
#include "DesktopPlatform/LazyAudioOutput.hpp"
#include "DeviceCapacity/SystemDeviceEligibility.hpp"
#include "JobCenter/PackEngines.hpp"
#include "Platform/NetworkConditions/NetworkManagerMonitor.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SleepInhibitor/LogindSleepInhibitor.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"
#include "Platform/ThermalState/LinuxThermalState.hpp"
#include "SyncAccount/AccountFile.hpp"
#include "SyncCoordination/TransferSound.hpp"
#include "TolvaCore/SystemClock.hpp"
#include "Vault/KeychainLibraryKeyStore.hpp"

#include <unistd.h>

#include <array>
#include <iostream>

namespace tolva::DesktopPlatform {

using AppServices::DiagnosticEvent;

namespace {

// Whether this computer can transcribe what arrives by sync. Sync is built
// before a pack is chosen, so only a forced speed counts; without one the
// machine's own facts decide.
class SyncEligibility final : public DeviceCapacity::DeviceEligibilityChecking {
 public:
  SyncEligibility(std::shared_ptr<const Platform::SystemFacts> facts, std::shared_ptr<AppCore::SpeedRecords> speeds)
      : facts_(std::move(facts)), speeds_(std::move(speeds)) {}

  DeviceCapacity::DeviceAssessment assess() const override {
    return DeviceCapacity::SystemDeviceEligibility([speeds = speeds_] { return speeds->forcedMinutesPerHour(); },
                                                   *facts_)
        .assess();
  }

 private:
  std::shared_ptr<const Platform::SystemFacts> facts_;
  std::shared_ptr<AppCore::SpeedRecords> speeds_;
};

std::string hostName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

// The cloud of the account signed in to; no cloud without one.
SyncCoordination::SyncLaunch signedInLaunch(const std::function<void(const std::string&)>& notice) {
  SyncCoordination::SyncLaunch launch;
  const auto file = SyncAccount::accountFilePath();
  const auto reading = SyncAccount::readAccountFile(file);
  if (reading.account) {
    launch.cloud = SyncCoordination::SyncLaunch::Server{*reading.account};
  } else if (const auto reason = SyncAccount::ignoredReason(file, reading.state); !reason.empty()) {
    if (notice)
      notice(reason);
    else
      std::cerr << reason << '\n';
  }
  return launch;
}

std::shared_ptr<AppModel::SyncCoordinatorBridge> makeSync(const AppModel::AppPlatform& platform,
                                                          SyncCoordination::SyncLaunch launch,
                                                          std::shared_ptr<AppCore::SpeedRecords> speeds) {
  SyncCoordination::SyncCoordinator::Setup setup;
  setup.eligibility = std::make_shared<SyncEligibility>(platform.systemFacts, std::move(speeds));
  setup.deviceKind = DeviceCapacity::DeviceKind::mac;
  setup.deviceName = hostName;
  setup.launch = std::move(launch);
  setup.defaults = platform.preferences;
  setup.profile = AppModel::LaunchHooks::current().profile;
  setup.platform.keychain = [store = platform.secureStore, service = platform.applicationIdentifier] {
    // Holds the store it reads through for as long as sync keeps the key store.
    struct Keychain final : Vault::LibraryKeyStore {
      Keychain(std::shared_ptr<PlatformSecureStore::SecureStore> store, const std::string& service)
          : store(std::move(store)), keys(service, "library-key", std::nullopt, *this->store) {}
      std::optional<Vault::LibraryKey> readLibraryKey() override { return keys.readLibraryKey(); }
      void saveLibraryKey(const Vault::LibraryKey& key) override { keys.saveLibraryKey(key); }
      void deleteLibraryKey() override { keys.deleteLibraryKey(); }
      void markLibraryKeyLeft() override { keys.markLibraryKeyLeft(); }
      std::shared_ptr<PlatformSecureStore::SecureStore> store;
      Vault::KeychainLibraryKeyStore keys;
    };
    return std::make_shared<Keychain>(store, service);
  };
  setup.platform.network = [] { return std::shared_ptr<Platform::NetworkMonitor>(Platform::makeNetworkMonitor()); };
  setup.platform.secrets = platform.secureStore;
  setup.makeSound = SyncCoordination::TransferSound::make;
  setup.clock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
  setup.wallClock = platform.wallClock;
  return std::make_shared<AppModel::SyncCoordinatorBridge>(SyncCoordination::SyncCoordinator::make(std::move(setup)));
}

}  // namespace

StandardPlatform standardPlatform(PlatformChoices choices) {
  AppCore::AppDiagnostics& diagnostics = choices.diagnostics ? *choices.diagnostics : AppCore::AppDiagnostics::shared();
  StandardPlatform made;
  made.presence = std::make_shared<PasswordPresence>(std::move(choices.passwordCheck));
  auto& platform = made.platform;
  const auto facts = std::make_shared<Platform::LinuxSystemFacts>();
  platform.systemBuild = facts->osVersionText();
  platform.authentication = made.presence;
  platform.secureStore = std::make_shared<PlatformSecureStore::SecretServiceStore>(*made.presence);
  platform.deviceSecurity = std::make_shared<DesktopSecurity>();
  platform.preferences = std::make_shared<Platform::FilePreferences>(Platform::FilePreferences::standardFile());
  const auto clock = std::make_shared<ContinuousScreenClock>();
  platform.clock = clock;
  const auto speeds = std::make_shared<AppCore::SpeedRecords>(platform.preferences);
  platform.jobs = {std::make_shared<Platform::LogindSleepInhibitor>(), std::make_shared<Platform::LinuxThermalState>(),
                   speeds, std::make_shared<JobCenter::PackEngines>(), clock};
  platform.systemFacts = facts;
  platform.record = [&diagnostics](DiagnosticEvent::Kind kind, std::optional<std::int64_t> state) {
    diagnostics.record(kind, {}, {}, {}, {}, nullptr, state);
  };
  platform.recordRecovered = [&diagnostics](double seconds, std::int64_t state) {
    diagnostics.record(DiagnosticEvent::Kind::recordingRecovered, {}, seconds, {}, {}, nullptr, state);
  };
  platform.eraseDiagnostics = [&diagnostics] { diagnostics.erase(); };
  platform.output = std::make_shared<LazyAudioOutput>();
  auto launch = choices.sync ? std::move(*choices.sync) : signedInLaunch(choices.notice);
  made.sync = makeSync(platform, std::move(launch), speeds);
  platform.sync = made.sync;
  return made;
}

}  // namespace tolva::DesktopPlatform
