#include "SyncCoordination/SyncBackend.hpp"

#include "Platform/NetworkConditions/FixedNetwork.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "ServerCloud/ServerSoundDatabase.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"
#include "SharedFolderCloud/SharedFolderKeychain.hpp"
#include "TolvaSync/InMemoryCloudDatabase.hpp"
#include "TolvaSync/InMemorySoundDatabase.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

namespace tolva::SyncCoordination {
namespace {

std::shared_ptr<Vault::LibraryKeyStore> keychain(const SyncPlatform& platform) {
  return platform.keychain ? platform.keychain() : nullptr;
}

std::optional<SyncBackend> simulated(const std::shared_ptr<TolvaSync::InMemoryCloud>& cloud,
                                     std::shared_ptr<Vault::LibraryKeyStore> keys, const SyncLaunch& launch,
                                     const TolvaCore::Uuid& device) {
  if (!keys) return std::nullopt;
  return SyncBackend{std::make_shared<TolvaSync::InMemoryCloudDatabase>(cloud, device),
                     std::make_shared<TolvaSync::InMemorySoundDatabase>(cloud),
                     std::make_shared<Platform::FixedNetwork>(launch.fakeNetwork), std::move(keys),
                     simulatedPollInterval};
}

}  // namespace

std::optional<SyncBackend> buildBackend(const SyncLaunch& launch, const AppServices::AppPaths& paths,
                                        const TolvaCore::Uuid& device, const SyncPlatform& platform) {
  if (const auto* memory = std::get_if<SyncLaunch::InMemory>(&launch.cloud)) {
    if (!memory->cloud) return std::nullopt;
    auto keys = launch.fakeKeychainIsOn ? std::make_shared<Vault::InMemoryLibraryKeyStore>() : keychain(platform);
    return simulated(memory->cloud, std::move(keys), launch, device);
  }
  if (const auto* shared = std::get_if<SyncLaunch::SharedFolder>(&launch.cloud)) {
    auto cloud = SharedFolderCloud::openCloudInFolder(shared->folder);
    auto keys = launch.fakeKeychainIsOn
                    ? std::make_shared<SharedFolderCloud::SharedFolderKeychain>(shared->folder, paths.scratch() / "sync")
                    : keychain(platform);
    return simulated(cloud, std::move(keys), launch, device);
  }
  if (const auto* server = std::get_if<SyncLaunch::Server>(&launch.cloud)) {
    if (!platform.secrets || !platform.network) return std::nullopt;
    auto keys = keychain(platform);
    if (!keys) return std::nullopt;
    return SyncBackend{std::make_shared<ServerCloud::ServerCloudDatabase>(server->account, platform.secrets, device),
                       std::make_shared<ServerCloud::ServerSoundDatabase>(server->account, platform.secrets),
                       platform.network(), std::move(keys), serverPollInterval};
  }
  return std::nullopt;
}

}  // namespace tolva::SyncCoordination
