#include "ScreenRuntime/ManualScreenClock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace tolva::ScreenRuntime;
using namespace std::chrono_literals;

namespace {

class ManualScreenClockTest : public testing::Test {
 protected:
  // Milliseconds since the clock's origin.
  long long elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now().time_since_epoch()).count();
  }
  // A timer that logs its name and the instant it ran at.
  ScreenTimer logAfter(ScreenClock::Duration delay, std::string name) {
    return clock.after(delay, &context, [this, name] { log.push_back(name + "@" + std::to_string(elapsed())); });
  }

  ManualScreenClock clock;
  QObject context;
  std::vector<std::string> log;
};

TEST_F(ManualScreenClockTest, TimersRunInDeadlineOrderEachAtItsOwnInstant) {
  auto late = logAfter(300ms, "late");
  auto early = logAfter(100ms, "early");
  auto tieFirst = logAfter(200ms, "tie-first");
  auto tieSecond = logAfter(200ms, "tie-second");
  auto beyond = logAfter(900ms, "beyond");
  clock.advance(50ms);
  EXPECT_TRUE(log.empty());
  clock.advance(450ms);
  EXPECT_EQ(log, (std::vector<std::string>{"early@100", "tie-first@200", "tie-second@200", "late@300"}));
  EXPECT_EQ(elapsed(), 500);
  clock.advance(400ms);
  EXPECT_EQ(log.back(), "beyond@900");
}

TEST_F(ManualScreenClockTest, TimersSetByATimerRunInTheSameAdvanceWhenDue) {
  // A repeating tick, as a playback clock sets it: each tick sets the next.
  std::vector<ScreenTimer> ticks;
  std::function<void()> tick = [&] {
    log.push_back(std::to_string(elapsed()));
    if (log.size() < 4) ticks.push_back(clock.after(250ms, &context, tick));
  };
  ticks.push_back(clock.after(250ms, &context, tick));
  clock.advance(900ms);
  EXPECT_EQ(log, (std::vector<std::string>{"250", "500", "750"}));
  clock.advance(100ms);
  EXPECT_EQ(log, (std::vector<std::string>{"250", "500", "750", "1000"}));
}

TEST_F(ManualScreenClockTest, WithdrawnTimersDoNotRun) {
  auto cancelled = logAfter(10ms, "cancelled");
  cancelled.cancel();
  { auto dropped = logAfter(10ms, "dropped"); }
  auto replaced = logAfter(10ms, "replaced");
  replaced = logAfter(20ms, "replacement");
  auto* gone = new QObject;
  auto orphan = clock.after(10ms, gone, [&] { log.push_back("orphan"); });
  delete gone;
  auto zero = logAfter(0ms, "zero");
  clock.advance(0ms);
  EXPECT_EQ(log, (std::vector<std::string>{"zero@0"}));
  clock.advance(1s);
  EXPECT_EQ(log, (std::vector<std::string>{"zero@0", "replacement@20"}));
}

TEST_F(ManualScreenClockTest, RefusesToGoBackwards) {
  EXPECT_THROW(clock.advance(-1ms), std::logic_error);
  EXPECT_THROW((void)clock.after(-1ms, &context, [] {}), std::logic_error);
}

}  // namespace
