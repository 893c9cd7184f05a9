#include "JobCenter/ProgressHeartbeat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tolva::JobCenter::ProgressHeartbeat;

namespace {

ProgressHeartbeat at(double real, std::int64_t completed) {
  ProgressHeartbeat heartbeat;
  heartbeat.real = real;
  heartbeat.completedUnits = completed;
  return heartbeat;
}

}  // namespace

TEST(ProgressHeartbeatTest, ReportsClampAndNeverGoBack) {
  struct Case {
    const char* name;
    ProgressHeartbeat before;
    double reported;
    ProgressHeartbeat after;
  } cases[] = {
      {"first report", {}, 0.25, at(0.25, 25'000)},
      {"a lower report changes nothing", at(0.5, 50'000), 0.3, at(0.5, 50'000)},
      {"ticks beyond the report stay shown", at(0.5, 53'000), 0.51, at(0.51, 53'000)},
      {"a report past the ticks moves on", at(0.5, 53'000), 0.6, at(0.6, 60'000)},
      {"above 1 counts as 1", {}, 1.7, at(1, 100'000)},
      {"below 0 counts as 0", at(0.1, 10'000), -0.2, at(0.1, 10'000)},
      {"not a number counts as 0", {}, std::numeric_limits<double>::quiet_NaN(), at(0, 0)},
  };
  for (const auto& c : cases) {
    auto heartbeat = c.before;
    heartbeat.report(c.reported);
    EXPECT_EQ(heartbeat, c.after) << c.name;
  }
  EXPECT_DOUBLE_EQ(at(0.25, 25'000).shown(), 0.25);
}

TEST(ProgressHeartbeatTest, TicksCreepByOnePercentOfTheDistanceToEightPointsAhead) {
  struct Case {
    const char* name;
    ProgressHeartbeat before;
    std::int64_t after;
  } cases[] = {
      {"from the start: 1 % of 8,000", at(0, 0), 80},
      {"1 % of what is left", at(0, 80), 159},
      {"near the end the target stops at 99 %", at(0.95, 95'000), 95'040},
      {"at least one unit", at(0.95, 98'999), 99'000},
      {"never past 99 %", at(0.95, 99'000), 99'000},
      {"nothing beyond 8 points ahead", at(0.2, 28'000), 28'000},
      {"a finished job stays finished", at(1, 100'000), 100'000},
  };
  for (const auto& c : cases) {
    auto heartbeat = c.before;
    heartbeat.tick();
    EXPECT_EQ(heartbeat.completedUnits, c.after) << c.name;
    EXPECT_EQ(heartbeat.real, c.before.real) << c.name;
  }
}

TEST(ProgressHeartbeatTest, ALongWaitReachesTheHeadroomAndStops) {
  auto heartbeat = at(0.2, 20'000);
  for (int i = 0; i < 3'000; ++i) heartbeat.tick();
  EXPECT_EQ(heartbeat.completedUnits, 28'000);

  auto nearEnd = at(0.97, 97'000);
  for (int i = 0; i < 3'000; ++i) nearEnd.tick();
  EXPECT_EQ(nearEnd.completedUnits, 99'000);
  nearEnd.report(1);
  EXPECT_EQ(nearEnd.shown(), 1.0) << "only a report of the end shows 100 %";
}
