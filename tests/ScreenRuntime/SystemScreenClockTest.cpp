#include "ScreenRuntime/SystemScreenClock.hpp"

#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QThread>

#include <chrono>

using namespace tolva::ScreenRuntime;
using namespace std::chrono_literals;

TEST(SystemScreenClockTest, ATimerRunsOnTheMainThreadAfterItsDelayUnlessWithdrawn) {
  SystemScreenClock clock;
  QObject context;
  const auto start = clock.now();
  std::optional<ScreenClock::Duration> ranAfter;
  QThread* ranOn = nullptr;
  bool withdrawnRan = false;
  auto withdrawn = clock.after(10ms, &context, [&] { withdrawnRan = true; });
  auto timer = clock.after(30ms, &context, [&] {
    ranAfter = clock.now() - start;
    ranOn = QThread::currentThread();
  });
  withdrawn.cancel();
  ASSERT_TRUE(processEventsUntil([&] { return ranAfter.has_value(); }));
  EXPECT_GE(*ranAfter, 30ms);
  EXPECT_EQ(ranOn, QThread::currentThread());
  EXPECT_FALSE(withdrawnRan);
}

TEST(SystemScreenClockTest, ATimerOfADestroyedContextNeverRuns) {
  SystemScreenClock clock;
  auto* context = new QObject;
  bool ran = false;
  auto timer = clock.after(5ms, context, [&] { ran = true; });
  delete context;
  processEventsFor(40);
  EXPECT_FALSE(ran);
  timer.cancel();  // the timer object went with its context
}
