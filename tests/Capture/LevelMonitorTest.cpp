#include "Capture/LevelMeter.hpp"
#include "Capture/LevelMonitor.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::Capture {
namespace {

TEST(LevelMeterTest, ReadsSilenceAndFullScale) {
  LevelMeter meter(4800);
  const std::vector<float> silence(4800, 0.0f);
  EXPECT_EQ(meter.process(silence.data(), silence.size()), (std::vector<LevelReading>{{-120, -120}}));
  std::vector<float> square(4800);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = i % 2 ? 1.0f : -1.0f;
  EXPECT_EQ(meter.process(square.data(), square.size()), (std::vector<LevelReading>{{0, 0}}));
  EXPECT_EQ(LevelMeter::decibels(NAN), -120);
  EXPECT_EQ(LevelMeter::decibels(-1), -120);
  EXPECT_EQ(LevelMeter::decibels(1e-9f), -120);
  EXPECT_EQ(LevelMeter(48000, 0.1).windowFrames, 4800);
}

TEST(LevelMeterTest, PartialWindowsCarryOverUntilReset) {
  LevelMeter meter(4800);
  const std::vector<float> samples(3800, 0.5f);
  EXPECT_TRUE(meter.process(samples.data(), 600).empty());
  EXPECT_TRUE(meter.process(samples.data(), 400).empty());
  const auto readings = meter.process(samples.data(), 3800);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_NEAR(readings[0].rmsDB, 20 * std::log10(0.5), 1e-4);
  meter.process(samples.data(), 1000);
  meter.reset();
  EXPECT_TRUE(meter.process(samples.data(), 3800).empty());
}

// Feeds `count` windows of the given levels and answers the last state.
LevelState feed(LevelMonitor& monitor, int count, float rmsDB, float peakDB = -30) {
  LevelState state = LevelState::fine;
  for (int i = 0; i < count; ++i) state = monitor.update(rmsDB, peakDB);
  return state;
}

TEST(LevelMonitorTest, ClippingIsHeldForTwentyWindows) {
  struct Case {
    float peakDB;
    LevelState state;
  };
  for (const auto c : {Case{-0.2f, LevelState::clipping}, Case{-0.21f, LevelState::fine}, Case{0, LevelState::clipping}}) {
    LevelMonitor monitor(0.1);
    EXPECT_EQ(monitor.update(-30, c.peakDB), c.state) << c.peakDB;
  }
  LevelMonitor monitor(0.1);
  EXPECT_EQ(monitor.update(-30, 0), LevelState::clipping);
  EXPECT_EQ(feed(monitor, 20, -30), LevelState::clipping);
  EXPECT_EQ(monitor.update(-30, -30), LevelState::fine);

  // A new clip during the hold starts it again.
  monitor.update(-30, 0);
  feed(monitor, 10, -30);
  monitor.update(-30, 0);
  EXPECT_EQ(feed(monitor, 20, -30), LevelState::clipping);
  EXPECT_EQ(monitor.update(-30, -30), LevelState::fine);
}

TEST(LevelMonitorTest, NoSpeechDuringWarmUp) {
  LevelMonitor monitor(0.1);
  EXPECT_EQ(monitor.floorCapacity, 300);
  EXPECT_EQ(monitor.floorWarmUp, 20);
  EXPECT_EQ(monitor.holdCapacity, 50);
  EXPECT_EQ(monitor.minimumSpeech, 5);
  EXPECT_EQ(monitor.clippingHold, 20);
  for (int i = 0; i < 19; ++i) {
    monitor.update(i % 2 ? -70.0f : -20.0f, -30);
    EXPECT_FALSE(monitor.recent.back().isSpeech) << i;
    EXPECT_FALSE(monitor.noiseFloorDB);
  }
  monitor.update(-70, -30);
  EXPECT_TRUE(monitor.noiseFloorDB);
}

TEST(LevelMonitorTest, QuietSpeechOverFiveSecondsIsTooQuiet) {
  LevelMonitor monitor(0.1);
  feed(monitor, 100, -70);  // floor
  EXPECT_EQ(monitor.noiseFloorDB, -70);
  EXPECT_EQ(feed(monitor, 50, -60), LevelState::tooQuiet);
  // Silence keeps the verdict while there is too little speech to judge.
  EXPECT_EQ(feed(monitor, 50, -70), LevelState::tooQuiet);
  // One window at -44 dB among the speech makes it fine.
  feed(monitor, 44, -60);
  EXPECT_EQ(monitor.update(-44, -30), LevelState::fine);
  // Exactly 8 dB over the floor is not speech.
  LevelMonitor edge(0.1);
  feed(edge, 100, -70);
  edge.update(-62, -30);
  EXPECT_FALSE(edge.recent.back().isSpeech);
}

TEST(LevelMonitorTest, PercentileIndexIsRoundedHalfAway) {
  std::vector<float> twenty;
  for (int i = 20; i > 0; --i) twenty.push_back(float(i));
  EXPECT_EQ(LevelMonitor::percentile(0.1, twenty), 3.0f);  // index 1.9 → 2
  std::vector<float> three{5, 1, 3};
  EXPECT_EQ(LevelMonitor::percentile(0.25, three), 3.0f);  // index 0.5 → 1
  EXPECT_EQ(LevelMonitor::percentile(2.0, three), 5.0f);
}

}  // namespace
}  // namespace tolva::Capture
