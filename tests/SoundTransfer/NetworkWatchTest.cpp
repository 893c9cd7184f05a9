#include "SoundTransfer/NetworkWatch.hpp"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "Platform/NetworkConditions/FixedNetwork.hpp"

using tolva::Platform::FixedNetwork;
using tolva::Platform::NetworkCondition;
using tolva::SoundTransfer::RoundRunner;

TEST(NetworkWatchTest, ARoundStartsAtOnceAndAgainWhenTheNetworkChangesMidRound) {
  FixedNetwork network(NetworkCondition::wifi);
  std::mutex mutex;
  std::vector<NetworkCondition> seen;  // the condition each round read
  std::promise<void> inFirstRound, mayFinish, secondRoundDone;
  auto finishing = mayFinish.get_future();
  RoundRunner rounds([&] {
    std::size_t count = 0;
    {
      std::lock_guard lock(mutex);
      seen.push_back(network.current());
      count = seen.size();
    }
    if (count == 1) {
      inFirstRound.set_value();
      finishing.wait();
    }
    if (count == 2) secondRoundDone.set_value();
  });
  std::stop_source stop;
  auto watching = std::async(std::launch::async, [&] { watchNetwork(network, rounds, stop.get_token()); });

  inFirstRound.get_future().wait();
  network.set(NetworkCondition::mobile);
  mayFinish.set_value();
  secondRoundDone.get_future().wait();
  stop.request_stop();
  watching.get();  // the watch ends on request

  std::lock_guard lock(mutex);
  EXPECT_EQ(seen, (std::vector<NetworkCondition>{NetworkCondition::wifi, NetworkCondition::mobile}));
}
