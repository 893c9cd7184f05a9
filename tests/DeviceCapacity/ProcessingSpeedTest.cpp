#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "DeviceCapacity/SpeedCheck.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolva::DeviceCapacity;

TEST(SpeedCheckTest, EstimatesMinutesPerHourFromTheTimings) {
  struct Case {
    SpeedCheck check;
    double minutes;
  };
  const Case cases[] = {
      {{1.0, 0.02, 3.0}, (551.98 + 360.0) * 1.1 / 60},
      {{0.5, 0.01, std::nullopt}, (275.99 + 41.3985) * 1.1 / 60},
      {{0.5, -0.01, std::nullopt}, 0.5 * 193 * 1.15 * 1.1 / 60},
      {{NAN, 0.01, -4.0}, 0.93 * 193 * 1.1 / 60},
      {{0, 0, std::nullopt}, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.check.minutesPerHour(), c.minutes, 1e-9);
  EXPECT_NEAR((SpeedCheck{1.0, 0.02, 3.0}.minutesPerHour()), 16.72, 0.005);
  EXPECT_NEAR((SpeedCheck{0.5, 0.01, std::nullopt}.minutesPerHour()), 5.8, 0.05);
}

TEST(SpeedCheckTest, JsonLeavesOutUnmeasuredSeparation) {
  const SpeedCheck check{0.5, 0.01, std::nullopt};
  EXPECT_FALSE(check.toJson().contains("separationSeconds"));
  EXPECT_EQ(SpeedCheck::fromJson(check.toJson()), check);
  const SpeedCheck measured{0.5, 0.01, 2.5};
  EXPECT_EQ(SpeedCheck::fromJson(measured.toJson()), measured);
  EXPECT_THROW(SpeedCheck::fromJson(tolva::TolvaCore::Json::parse(R"({"secondsPerWindow":1})")),
               tolva::TolvaCore::DecodingError);
}

TEST(ProcessingSpeedTest, RatingsAtTheLimits) {
  using R = ProcessingSpeed::Rating;
  const std::pair<double, R> cases[] = {
      {0, R::fine}, {20, R::fine}, {20.01, R::slow}, {60, R::slow}, {60.01, R::tooSlow}, {NAN, R::fine},
  };
  for (const auto& [minutes, rating] : cases) EXPECT_EQ(ProcessingSpeed::rating(minutes), rating) << minutes;
}

TEST(ProcessingSpeedTest, DisplayedMinutesRoundUpBelowTenAndToFivesAbove) {
  const std::pair<double, std::int64_t> cases[] = {
      {0.4, 1},   {1.01, 2},  {9.99, 10}, {10, 10},   {12.4, 10}, {12.5, 15}, {22.5, 25},
      {60, 60},   {7.0, 7},   {0, 1},     {-3, 1},    {NAN, 1},   {INFINITY, 1},
      {1e30, std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& [minutes, shown] : cases) EXPECT_EQ(ProcessingSpeed::displayMinutes(minutes), shown) << minutes;
}

TEST(ProcessingSpeedTest, EstimatedSecondsScaleWithTheRecording) {
  EXPECT_DOUBLE_EQ(ProcessingSpeed::estimatedSeconds(3600, 15), 900);
  EXPECT_DOUBLE_EQ(ProcessingSpeed::estimatedSeconds(600, 30), 300);
  EXPECT_EQ(ProcessingSpeed::estimatedSeconds(-10, 30), 0);
  EXPECT_EQ(ProcessingSpeed::estimatedSeconds(600, -30), 0);
}

TEST(ProcessingSpeedTest, OnlyFairRealTranscriptionsMeasureAFigure) {
  struct Case {
    double processing, audio, foreground;
    bool paused, whole;
    std::optional<double> figure;
  };
  const Case cases[] = {
      {300, 1200, 1.0, false, true, 15.0},
      {300, 600, 0.9, false, true, 30.0},
      {300, 599, 1.0, false, true, std::nullopt},
      {300, 1200, 0.89, false, true, std::nullopt},
      {300, 1200, 1.0, true, true, std::nullopt},
      {300, 1200, 1.0, false, false, std::nullopt},
      {0, 1200, 1.0, false, true, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProcessingSpeed::realFigure(c.processing, c.audio, c.foreground, c.paused, c.whole), c.figure)
        << c.processing << " s for " << c.audio << " s";
}
