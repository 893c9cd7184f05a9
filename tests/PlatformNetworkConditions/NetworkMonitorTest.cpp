#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "Platform/NetworkConditions/FixedNetwork.hpp"
#include "Platform/NetworkConditions/NetworkManagerMonitor.hpp"
#include "StandInNetworkManager.hpp"
#include "Support/PrivateSession.hpp"

using tolva::Platform::FixedNetwork;
using tolva::Platform::NetworkChanges;
using tolva::Platform::NetworkCondition;
using tolva::Platform::NetworkManagerMonitor;

namespace {

const NetworkCondition lowData{true, false, true};
const NetworkCondition meteredByUser{true, true, true};

// Reads the stream until `wanted` comes, for up to ten seconds; false when it
// never does.
bool arrives(NetworkChanges& changes, NetworkCondition wanted) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    while (const auto value = changes.tryNext())
      if (*value == wanted) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TEST(NetworkConditionTest, TransferNeedsAConnectedUnconstrainedPathAndMobileDataOnlyWhenAllowed) {
  struct Case {
    const char* name;
    NetworkCondition condition;
    bool withoutMobileData, withMobileData;
  } cases[] = {
      {"wifi", NetworkCondition::wifi, true, true},
      {"mobile", NetworkCondition::mobile, false, true},
      {"low data", lowData, false, false},
      {"expensive and low data", meteredByUser, false, false},
      {"offline", NetworkCondition::offline, false, false},
      {"offline yet marked expensive", {false, true, false}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.condition.allowsTransfer(false), c.withoutMobileData) << c.name;
    EXPECT_EQ(c.condition.allowsTransfer(true), c.withMobileData) << c.name;
  }
}

TEST(FixedNetworkTest, EveryOpenStreamStartsWithTheConditionNowAndGetsEverySetEvenAnEqualOne) {
  FixedNetwork network(NetworkCondition::wifi);
  auto first = network.changes();
  auto second = network.changes();
  EXPECT_EQ(first.tryNext(), NetworkCondition::wifi);
  EXPECT_EQ(first.tryNext(), std::nullopt);  // nothing more until something is set

  network.set(NetworkCondition::mobile);
  network.set(NetworkCondition::mobile);
  EXPECT_EQ(network.current(), NetworkCondition::mobile);
  EXPECT_EQ(second.tryNext(), NetworkCondition::wifi);
  for (auto* changes : {&first, &second}) {
    EXPECT_EQ(changes->tryNext(), NetworkCondition::mobile);
    EXPECT_EQ(changes->tryNext(), NetworkCondition::mobile);
    EXPECT_EQ(changes->tryNext(), std::nullopt);
  }
  // A stream opened later starts from the condition then.
  EXPECT_EQ(network.changes().tryNext(), NetworkCondition::mobile);
}

TEST(FixedNetworkTest, StreamsEndFromTheReadersSideEvenAfterTheMonitorIsGone) {
  auto network = std::make_unique<FixedNetwork>(NetworkCondition::offline);
  auto kept = network->changes();
  network->changes();  // opened and dropped at once
  std::optional<NetworkCondition> seen;
  std::thread reader([&] {
    kept.next();  // the condition at opening
    seen = kept.next();
  });
  network->set(NetworkCondition::wifi);
  reader.join();
  EXPECT_EQ(seen, NetworkCondition::wifi);

  auto orphan = network->changes();
  network.reset();
  EXPECT_EQ(orphan.tryNext(), NetworkCondition::wifi);  // its end then touches no freed monitor
}

TEST(NetworkManagerMonitorTest, ConnectivityAndMeteringBecomeTheCondition) {
  PrivateSession session("tolva-network");
  struct Case {
    const char* name;
    NetworkManagerValues values;
    NetworkCondition expected;
  } cases[] = {
      {"full, not metered", {4, 70, 2}, NetworkCondition::wifi},
      {"full, guessed not metered", {4, 70, 4}, NetworkCondition::wifi},
      {"full, metered unknown", {4, 70, 0}, NetworkCondition::wifi},
      {"phone hotspot guessed metered", {4, 70, 3}, NetworkCondition::mobile},
      {"marked metered by the user", {4, 70, 1}, meteredByUser},
      {"behind a captive portal", {2, 70, 2}, NetworkCondition::offline},
      {"local network only", {3, 60, 2}, NetworkCondition::offline},
      {"no connectivity", {1, 20, 0}, NetworkCondition::offline},
      {"checks off, globally connected", {0, 70, 2}, NetworkCondition::wifi},
      {"checks off, only a site link", {0, 60, 2}, NetworkCondition::offline},
  };
  for (const auto& c : cases) {
    StandInNetworkManager manager(session.busAddress(), c.values);
    NetworkManagerMonitor monitor(session.busAddress());
    EXPECT_EQ(monitor.current(), c.expected) << c.name;
  }
}

TEST(NetworkManagerMonitorTest, FollowsChangesAndCountsAManagerThatGoesAsOffline) {
  PrivateSession session("tolva-network");
  EXPECT_FALSE(NetworkManagerMonitor::isPresent(session.busAddress()));
  {
    NetworkManagerMonitor without(session.busAddress());
    EXPECT_EQ(without.current(), NetworkCondition::offline);
  }

  auto manager = std::make_unique<StandInNetworkManager>(session.busAddress(), NetworkManagerValues{});
  EXPECT_TRUE(NetworkManagerMonitor::isPresent(session.busAddress()));
  NetworkManagerMonitor monitor(session.busAddress());
  auto changes = monitor.changes();
  EXPECT_EQ(changes.tryNext(), NetworkCondition::wifi);

  manager->set({4, 70, 3});
  EXPECT_TRUE(arrives(changes, NetworkCondition::mobile));
  EXPECT_EQ(monitor.current(), NetworkCondition::mobile);
  manager->set({1, 20, 2});
  EXPECT_TRUE(arrives(changes, NetworkCondition::offline));

  manager->set({});
  EXPECT_TRUE(arrives(changes, NetworkCondition::wifi));
  manager.reset();
  EXPECT_TRUE(arrives(changes, NetworkCondition::offline));
  EXPECT_EQ(monitor.current(), NetworkCondition::offline);
}
