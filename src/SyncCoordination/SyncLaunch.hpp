#pragma once
// The launch settings of sync: which cloud an opened library syncs with, and
// for the simulated clouds, which key store and network they use. The
// application's default names no cloud, so sync stays unavailable until a run
// chooses one.
#include "Platform/NetworkConditions/NetworkCondition.hpp"
#include "ServerCloud/ServerAccount.hpp"
#include "TolvaSync/InMemoryCloud.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace tolva::SyncCoordination {

struct SyncLaunch {
  // A simulated cloud in this process. Coordinators given the same cloud act
  // as devices of one account.
  struct InMemory {
    std::shared_ptr<TolvaSync::InMemoryCloud> cloud = std::make_shared<TolvaSync::InMemoryCloud>();
    bool operator==(const InMemory&) const = default;
  };
  // A simulated cloud kept in a folder that several processes share.
  struct SharedFolder {
    std::filesystem::path folder;
    bool operator==(const SharedFolder&) const = default;
  };
  // The cloud database server of one account.
  struct Server {
    ServerCloud::ServerAccount account;
    bool operator==(const Server&) const = default;
  };
  using Cloud = std::variant<std::monostate, InMemory, SharedFolder, Server>;

  Cloud cloud;
  // Keeps the library key in the simulated cloud's own key store instead of
  // the desktop's secret store. Off unless a run asks for it: a key kept
  // beside the simulated cloud is readable by whoever reads that folder.
  bool fakeKeychainIsOn = false;
  // The network condition the simulated clouds report; the server uses the
  // computer's real network.
  Platform::NetworkCondition fakeNetwork = Platform::NetworkCondition::wifi;

  bool hasCloud() const { return !std::holds_alternative<std::monostate>(cloud); }

  // "wifi", "mobile", "lowData" (connected, constrained, not expensive) and
  // "offline", compared exactly; none for any other text.
  static std::optional<Platform::NetworkCondition> network(std::string_view name);

  bool operator==(const SyncLaunch&) const = default;
};

}  // namespace tolva::SyncCoordination
