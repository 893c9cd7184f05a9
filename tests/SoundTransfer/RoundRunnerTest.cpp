#include "SoundTransfer/RoundRunner.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

using tolva::SoundTransfer::RoundRunner;

TEST(RoundRunnerTest, RequestsDuringARoundCollapseIntoOneMoreRunByTheFirstCaller) {
  int rounds = 0;
  std::promise<void> inFirstRound, mayFinish;
  auto finishing = mayFinish.get_future();
  RoundRunner runner([&] {
    if (++rounds == 1) {
      inFirstRound.set_value();
      finishing.wait();
    }
  });
  auto first = std::async(std::launch::async, [&] { runner.request(); });
  inFirstRound.get_future().wait();
  for (int i = 0; i < 3; ++i) runner.request();  // each returns at once
  EXPECT_EQ(rounds, 1);
  mayFinish.set_value();
  first.get();
  EXPECT_EQ(rounds, 2);

  runner.request();  // idle again: a new request runs a round itself
  EXPECT_EQ(rounds, 3);
}

TEST(RoundRunnerTest, AFailedRoundReachesItsCallerAndLaterRequestsStillRun) {
  int rounds = 0;
  RoundRunner runner([&] {
    if (++rounds == 1) throw std::runtime_error("cut off");
  });
  EXPECT_THROW(runner.request(), std::runtime_error);
  runner.request();
  EXPECT_EQ(rounds, 2);
}
