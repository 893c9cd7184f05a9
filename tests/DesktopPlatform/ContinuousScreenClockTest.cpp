#include "DesktopPlatform/ContinuousScreenClock.hpp"

#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QObject>

#include <chrono>
#include <ctime>
#include <memory>

namespace tolva::DesktopPlatform {
namespace {

using namespace std::chrono_literals;

std::chrono::nanoseconds bootTime() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(ContinuousScreenClockTest, ReadsTheClockThatCountsThroughSleep) {
  ContinuousScreenClock clock;
  const auto before = bootTime();
  const auto now = clock.now().time_since_epoch();
  const auto after = bootTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

TEST(ContinuousScreenClockTest, ATimerRunsOnceOnTheMainThreadAfterItsDelay) {
  ContinuousScreenClock clock;
  QObject context;
  int runs = 0;
  const auto start = clock.now();
  ContinuousScreenClock::Instant ranAt;
  auto timer = clock.after(80ms, &context, [&] {
    ++runs;
    ranAt = clock.now();
  });
  auto immediate = clock.after(0ms, &context, [&] { ++runs; });
  ASSERT_TRUE(processEventsUntil([&] { return runs == 2; }));
  EXPECT_GE(ranAt - start, 80ms);
  processEventsFor(100);
  EXPECT_EQ(runs, 2) << "each timer runs once";
}

TEST(ContinuousScreenClockTest, ACancelledTimerOrOneWhoseContextWentNeverRuns) {
  ContinuousScreenClock clock;
  int runs = 0;
  QObject kept;
  auto cancelled = clock.after(20ms, &kept, [&] { ++runs; });
  auto context = std::make_unique<QObject>();
  auto orphaned = clock.after(20ms, context.get(), [&] { ++runs; });
  context.reset();
  {
    QObject scope;
    auto dropped = clock.after(20ms, &scope, [&] { ++runs; });
  }
  cancelled.cancel();
  processEventsFor(150);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace tolva::DesktopPlatform
