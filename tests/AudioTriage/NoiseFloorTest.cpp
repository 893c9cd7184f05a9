#include "AudioTriage/NoiseFloor.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioTriage/Percentile.hpp"

namespace tolva::AudioTriage {
namespace {

TEST(PercentileTest, InterpolatesBetweenNeighbouringRanks) {
  struct Case {
    std::vector<double> values;
    double p;
    double expected;
  };
  const Case cases[] = {
      {{0, 10}, 50, 5},
      {{10, 0}, 50, 5},  // order of the input does not matter
      {{4}, 10, 4},
      {{}, 50, -120},
      {{}, 10, -120},
      {{1, 2, 3, 4, 5}, 0, 1},
      {{1, 2, 3, 4, 5}, 100, 5},
      {{1, 2, 3, 4, 5}, 10, 1.4},
      {{-80, -80, -20, -20}, 50, -50},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(percentile(c.values, c.p), c.expected) << c.p;
}

TEST(PercentileTest, NotANumberSortsLast) {
  const std::vector<double> values{3, std::nan(""), 1, 2};
  EXPECT_EQ(percentile(values, 50), 2.5);
  EXPECT_EQ(percentile(values, 0), 1);
}

// `count` windows at `level`.
std::vector<double> run(std::size_t count, double level) { return std::vector<double>(count, level); }

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A chunk of 3000 windows that is all speech: 80 loud windows and a 20
// window pause, over and over; the pauses are short, so they count as
// speech, and a fifth of the chunk gives a floor at `pauseLevel`.
std::vector<double> speechChunk(double pauseLevel) {
  std::vector<double> chunk;
  for (int i = 0; i < 30; ++i) chunk = chunk + run(80, -20) + run(20, pauseLevel);
  chunk.resize(chunk.size() - 20);
  return chunk + run(20, -20);
}

TEST(NoiseFloorTest, NoLevelsGiveTheFloorWithoutAJump) { EXPECT_EQ(NoiseFloor::of({}), (NoiseFloor{{}, -120, 0})); }

TEST(NoiseFloorTest, WindowsPastTheLastWholeChunkBelongToNoChunk) {
  // 5000 windows: one chunk of 3000; the loud 2000 after it do not raise
  // its floor.
  const auto levels = run(3000, -60) + run(2000, -30);
  EXPECT_EQ(NoiseFloor::of(levels), (NoiseFloor{{-60}, -60, 0}));
}

TEST(NoiseFloorTest, SpeechChunksAreLeftOutWhileQuietOnesExist) {
  const auto levels = run(3000, -60) + speechChunk(-80) + run(3000, -62);
  EXPECT_EQ(NoiseFloor::of(levels), (NoiseFloor{{-60, -62}, -61, 2}));
}

TEST(NoiseFloorTest, AllChunkFloorsAreUsedWhenEveryChunkIsSpeech) {
  const auto levels = speechChunk(-80) + speechChunk(-70) + speechChunk(-72);
  EXPECT_EQ(NoiseFloor::of(levels), (NoiseFloor{{-80, -70, -72}, -72, 10}));
}

TEST(NoiseFloorTest, ShortRecordingsFormOneChunk) {
  EXPECT_EQ(NoiseFloor::of(run(10, -50)), (NoiseFloor{{-50}, -50, 0}));
}

std::vector<bool> activityOf(const std::vector<double>& levels) {
  const std::vector<double> floor{-100};
  return NoiseFloor::activity(levels, floor);
}

std::vector<bool> flags(std::size_t count, bool value) { return std::vector<bool>(count, value); }

std::vector<bool> operator+(std::vector<bool> a, const std::vector<bool>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(NoiseFloorTest, InnerPausesUnder30WindowsAreFilled) {
  // Active means above the floor by more than 9 dB: -91 is not, -90 is.
  EXPECT_EQ(activityOf(run(20, -90) + run(29, -91) + run(20, -90)), flags(69, true));
  EXPECT_EQ(activityOf(run(20, -90) + run(30, -91) + run(20, -90)),
            flags(20, true) + flags(30, false) + flags(20, true));
}

TEST(NoiseFloorTest, PausesAtTheEdgesAreNeverFilled) {
  EXPECT_EQ(activityOf(run(5, -100) + run(20, -50) + run(5, -100)),
            flags(5, false) + flags(20, true) + flags(5, false));
}

TEST(NoiseFloorTest, ActiveRunsUnder15WindowsAreCleared) {
  EXPECT_EQ(activityOf(run(40, -100) + run(14, -50) + run(40, -100)), flags(94, false));
  EXPECT_EQ(activityOf(run(40, -100) + run(15, -50) + run(40, -100)),
            flags(40, false) + flags(15, true) + flags(40, false));
  // Pauses are filled first, so two blips joined by a short pause stay.
  EXPECT_EQ(activityOf(run(40, -100) + run(8, -50) + run(10, -100) + run(8, -50) + run(40, -100)),
            flags(40, false) + flags(26, true) + flags(40, false));
}

TEST(NoiseFloorTest, TrailingWindowsAreJudgedAgainstTheLastChunkFloor) {
  const std::vector<double> floors{-100, -60};
  const auto levels = run(6000, -90) + run(100, -55) + run(100, -40);
  const auto active = NoiseFloor::activity(levels, floors);
  EXPECT_TRUE(active[2999]);   // chunk 0: -90 is above -100 + 9
  EXPECT_FALSE(active[3000]);  // chunk 1: it is not above -60 + 9
  EXPECT_FALSE(active[6050]);  // past the chunks, against the last floor
  EXPECT_TRUE(active[6150]);
}

}  // namespace
}  // namespace tolva::AudioTriage
