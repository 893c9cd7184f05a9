#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "Platform/NetworkConditions/NetworkMonitor.hpp"

namespace tolva::Platform {

// A monitor whose condition is set by hand: for tests, and for computers
// where nothing reports the network.
class FixedNetwork final : public NetworkMonitor {
 public:
  explicit FixedNetwork(NetworkCondition condition);

  NetworkCondition current() const override;
  NetworkChanges changes() override;
  // Stores `condition` and hands it to every open stream, even when it equals
  // the one before.
  void set(NetworkCondition condition);

 private:
  struct State {
    std::mutex mutex;
    NetworkCondition condition;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, std::shared_ptr<NetworkChanges::Queue>> observers;
  };
  std::shared_ptr<State> state_;
};

}  // namespace tolva::Platform
