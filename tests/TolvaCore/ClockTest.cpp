#include "TolvaCore/ManualClock.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace tolva::TolvaCore;
using namespace std::chrono_literals;

TEST(ManualClockTest, StandsStillUntilAdvancedAndMovesBothTimesTogether) {
  ManualClock clock(Date{1000});
  const auto start = clock.now();
  EXPECT_EQ(clock.now(), start);
  clock.advance(1500ms);
  EXPECT_EQ(clock.now() - start, 1500ms);
  EXPECT_DOUBLE_EQ(clock.currentDate().secondsSinceReferenceDate, 1001.5);
  EXPECT_THROW(clock.advance(-1ms), std::invalid_argument);
}

TEST(ManualClockTest, ASleeperWakesOnlyOnceItsDeadlineIsReached) {
  ManualClock clock;
  Clock::Instant wokeAt{};
  std::thread sleeper([&] {
    clock.sleepFor(10s, {});
    wokeAt = clock.now();
  });
  clock.waitForSleepers(1);
  clock.advance(4s);
  clock.waitForSleepers(1);
  clock.advance(6s);
  sleeper.join();
  EXPECT_EQ(wokeAt.time_since_epoch(), 10s);
}

TEST(ClockTest, AStopEndsASleepWithCancellation) {
  ManualClock manual;
  const SystemClock monotonic = SystemClock::monotonic();
  const SystemClock continuous = SystemClock::continuous();
  for (const Clock* clock : {static_cast<const Clock*>(&manual), static_cast<const Clock*>(&monotonic),
                             static_cast<const Clock*>(&continuous)}) {
    StopSource stop;
    bool cancelled = false;
    std::thread sleeper([&] {
      try {
        clock->sleepFor(1h, stop.get_token());
      } catch (const CancellationError&) {
        cancelled = true;
      }
    });
    if (clock == &manual) manual.waitForSleepers(1);
    stop.request_stop();
    sleeper.join();
    EXPECT_TRUE(cancelled);

    EXPECT_THROW(clock->sleepFor(0s, stop.get_token()), CancellationError);  // already stopped
  }
}

TEST(SystemClockTest, ASleepLastsAtLeastUntilItsDeadline) {
  for (const auto& clock : {SystemClock::monotonic(), SystemClock::continuous()}) {
    const auto deadline = clock.now() + 2ms;
    clock.sleepUntil(deadline, {});
    EXPECT_GE(clock.now(), deadline);
    clock.sleepUntil(deadline - 1s, {});  // long past
  }
}

TEST(SystemClockTest, TheContinuousClockIsNeverBehindTheMonotonicOne) {
  // Boot time is monotonic time plus the time spent asleep.
  const auto monotonic = SystemClock::monotonic().now();
  const auto continuous = SystemClock::continuous().now();
  EXPECT_GE(continuous, monotonic);
}
