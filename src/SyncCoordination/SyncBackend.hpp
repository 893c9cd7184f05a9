#pragma once
// The outside services one open sync talks to, and how the launch settings
// choose them.
#include "AppServices/AppPaths.hpp"
#include "Platform/NetworkConditions/NetworkMonitor.hpp"
#include "SyncCoordination/SyncLaunch.hpp"
#include "TolvaCore/Uuid.hpp"
#include "TolvaSync/CloudDatabase.hpp"
#include "TolvaSync/SoundDatabase.hpp"
#include "Vault/LibraryKeyStore.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tolva::PlatformSecureStore {
class SecureStore;
}

namespace tolva::SyncCoordination {

struct SyncBackend {
  std::shared_ptr<TolvaSync::CloudDatabase> database;
  std::shared_ptr<TolvaSync::SoundDatabase> sound;
  std::shared_ptr<Platform::NetworkMonitor> network;
  std::shared_ptr<Vault::LibraryKeyStore> keys;
  // When present, the coordinator also syncs on this interval: the clouds
  // here never tell a device that another one changed something.
  std::optional<std::chrono::milliseconds> pollInterval;
};

// What the computer offers sync besides the chosen cloud. Each maker is
// called only when the chosen backend needs it.
struct SyncPlatform {
  // The library key in the desktop's secret store.
  std::function<std::shared_ptr<Vault::LibraryKeyStore>()> keychain;
  // The computer's own network.
  std::function<std::shared_ptr<Platform::NetworkMonitor>()> network;
  // Where server account passwords are kept.
  std::shared_ptr<PlatformSecureStore::SecureStore> secrets;
};

// How often a backend without change notices is polled.
inline constexpr std::chrono::milliseconds simulatedPollInterval{2000};
inline constexpr std::chrono::milliseconds serverPollInterval{30000};

// The backend the launch settings choose for an opened library whose device
// id is `device` (the author of every change its cloud database makes); none
// when they choose no cloud or a needed maker is missing. The shared folder
// is created when missing; its failure, and the platform makers' failures,
// pass on. A simulated keychain keeps this device's left mark in the folder
// "sync" inside "scratch".
std::optional<SyncBackend> buildBackend(const SyncLaunch& launch, const AppServices::AppPaths& paths,
                                        const TolvaCore::Uuid& device, const SyncPlatform& platform);

}  // namespace tolva::SyncCoordination
