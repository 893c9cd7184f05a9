#include "TolvaCore/Timeline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace tolva::TolvaCore;

TEST(TimelineTest, SecondsRoundToTicksHalvesAwayFromZero) {
  struct Case { double seconds; Ticks ticks; };
  const double halfTick = 0.5 / 48000.0;
  const Case cases[] = {
      {1.0, 48000},  {halfTick, 1},         {-halfTick, -1},       {0.00390625, 188},
      {-0.00390625, -188}, {0.00001, 0},    {2.5 / 48000.0, 3},    {-2.5 / 48000.0, -3},
  };
  for (const auto& c : cases) EXPECT_EQ(Timeline::ticksFromSeconds(c.seconds), c.ticks) << c.seconds;
  EXPECT_EQ(Timeline::secondsFromTicks(24000), 0.5);
}

TEST(TimelineTest, SecondsOutsideTheClockAreRefused) {
  for (double bad : {std::nan(""), double(INFINITY), double(-INFINITY), 1e15, -1e15})
    EXPECT_THROW(Timeline::ticksFromSeconds(bad), std::logic_error) << bad;
}

TEST(TimelineTest, RecognitionSamplesTruncateTowardZero) {
  struct Case { Ticks ticks; std::int64_t sample; };
  const Case cases[] = {{5, 1}, {-5, -1}, {-1, 0}, {-4, -1}, {2, 0}, {3, 1}, {-3, -1}};
  for (const auto& c : cases) EXPECT_EQ(Timeline::recognitionSample(c.ticks), c.sample) << c.ticks;
  EXPECT_EQ(Timeline::ticksFromRecognitionSample(7), 21);
  EXPECT_THROW(Timeline::ticksFromRecognitionSample(std::numeric_limits<std::int64_t>::max() / 2),
               std::logic_error);
}
