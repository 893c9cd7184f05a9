#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Platform/NetworkConditions/FixedNetwork.hpp"

namespace tolva::Platform {

// The network as NetworkManager reports it on the system bus.
//
// Connected: connectivity "full", or connectivity unknown (checks turned
// off) while the state is "connected globally". A connection the user marked
// metered stands for a low-data path; one NetworkManager only guesses is
// metered (mobile broadband, a phone's hotspot) stands for an expensive one,
// so the user's choice to send over mobile data still decides there.
//
// The condition is read at start and again on every change NetworkManager
// announces, or when it comes or goes; without it the network counts as
// offline.
class NetworkManagerMonitor final : public NetworkMonitor {
 public:
  // `busAddress`: where NetworkManager is; the system bus when none. Throws
  // BusError when that bus cannot be reached.
  explicit NetworkManagerMonitor(std::optional<std::string> busAddress = std::nullopt);
  ~NetworkManagerMonitor() override;
  NetworkManagerMonitor(const NetworkManagerMonitor&) = delete;
  NetworkManagerMonitor& operator=(const NetworkManagerMonitor&) = delete;

  NetworkCondition current() const override { return latest_.current(); }
  NetworkChanges changes() override { return latest_.changes(); }

  // Whether NetworkManager owns its name on the bus now.
  static bool isPresent(const std::optional<std::string>& busAddress = std::nullopt);

 private:
  struct Listener;

  FixedNetwork latest_{NetworkCondition::offline};
  std::unique_ptr<Listener> listener_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// NetworkManager's monitor where it runs on the system bus; otherwise a fixed
// connected, unmetered network, so a computer without it still syncs.
std::unique_ptr<NetworkMonitor> makeNetworkMonitor();

}  // namespace tolva::Platform
