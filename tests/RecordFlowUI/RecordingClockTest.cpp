#include "RecordFlowUI/RecordingClock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tolva::RecordFlowUI::LevelScale;
using tolva::RecordFlowUI::RecordingClock;

TEST(RecordingClockTest, TextCutsToWholeSecondsAndAddsHoursFromOneHour) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},       {0.99, "0:00"},       {59.9, "0:59"},        {60, "1:00"},
      {754, "12:34"},    {3599.99, "59:59"},   {3600, "1:00:00"},     {3725, "1:02:05"},
      {36000, "10:00:00"}, {-5, "0:00"},       {nan, "0:00"},         {inf, "0:00"},
      {-inf, "0:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordingClock::text(c.seconds), c.text) << c.seconds;
}

TEST(RecordingClockTest, ShowsHoursFromExactlyOneHour) {
  EXPECT_TRUE(RecordingClock::showsHours(3600));
  EXPECT_FALSE(RecordingClock::showsHours(3599.999));
  EXPECT_FALSE(RecordingClock::showsHours(std::numeric_limits<double>::quiet_NaN()));
}

TEST(LevelScaleTest, FractionIsLinearFromFloorToZeroDecibelsAndClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float dB;
    double fraction;
  } cases[] = {{-60, 0}, {-30, 0.5}, {0, 1}, {6, 1}, {-80, 0}, {-15, 0.75}, {-inf, 0}, {inf, 0}, {nan, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LevelScale::fraction(c.dB), c.fraction) << c.dB;
}
