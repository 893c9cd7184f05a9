#include "ReviewUI/Samples/SamplePlayback.hpp"

#include "ScreenRuntime/ManualScreenClock.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace tolva;
using ReviewUI::SamplePlayback;

namespace {

class SamplePlaybackTest : public testing::Test {
 protected:
  // The positions read after each of `ticks` ticks.
  std::vector<double> positionsOver(SamplePlayback& playback, int ticks) {
    std::vector<double> positions;
    for (int i = 0; i < ticks; ++i) {
      clock.advance(SamplePlayback::tick);
      positions.push_back(playback.currentTime());
    }
    return positions;
  }

  ScreenRuntime::ManualScreenClock clock;
};

TEST_F(SamplePlaybackTest, PlaysInQuarterSecondStepsAndStopsAtTheEnd) {
  SamplePlayback playback(clock, 1.0);
  std::vector<bool> playingWhenMoved;
  QObject::connect(&playback, &SamplePlayback::currentTimeChanged,
                   [&] { playingWhenMoved.push_back(playback.isPlaying()); });
  playback.play();
  EXPECT_EQ(positionsOver(playback, 5), (std::vector<double>{0.25, 0.5, 0.75, 1.0, 1.0}));
  EXPECT_FALSE(playback.isPlaying());
  // The last step moved the position while still playing, then stopped.
  EXPECT_EQ(playingWhenMoved, (std::vector<bool>{true, true, true, true}));
}

TEST_F(SamplePlaybackTest, PlayingAtTheEndStopsAtTheFirstTick) {
  SamplePlayback playback(clock, 3.0, 3.0);
  playback.play();
  EXPECT_TRUE(playback.isPlaying());
  clock.advance(SamplePlayback::tick);
  EXPECT_FALSE(playback.isPlaying());
  EXPECT_EQ(playback.currentTime(), 3.0);
}

TEST_F(SamplePlaybackTest, PlayingTwiceRunsOneClock) {
  SamplePlayback playback(clock, 10.0);
  playback.play();
  playback.play();
  EXPECT_EQ(positionsOver(playback, 2), (std::vector<double>{0.25, 0.5}));
}

TEST_F(SamplePlaybackTest, PauseStopsTheClockWhereItIs) {
  SamplePlayback playback(clock, 10.0, 2.0);
  playback.play();
  playback.pause();
  EXPECT_FALSE(playback.isPlaying());
  EXPECT_EQ(positionsOver(playback, 3), (std::vector<double>{2.0, 2.0, 2.0}));
}

TEST_F(SamplePlaybackTest, SeekingStaysWithinTheRecordingAndARunningClockGoesOnFromThere) {
  SamplePlayback playback(clock, 10.0, 4.0);
  playback.seek(-5);
  EXPECT_EQ(playback.currentTime(), 0.0);
  playback.play();
  playback.seek(6.0);
  EXPECT_EQ(positionsOver(playback, 1), (std::vector<double>{6.25}));
  playback.seek(42);
  EXPECT_EQ(playback.currentTime(), 10.0);
  clock.advance(SamplePlayback::tick);
  EXPECT_FALSE(playback.isPlaying());
}

TEST_F(SamplePlaybackTest, TheRateSetsTheStepFromTheNextTick) {
  SamplePlayback playback(clock, 10.0, 0.0, 1.5);
  playback.play();
  EXPECT_EQ(positionsOver(playback, 1), (std::vector<double>{0.375}));
  playback.setRate(2);
  EXPECT_EQ(positionsOver(playback, 2), (std::vector<double>{0.875, 1.375}));
  playback.setRate(0);
  EXPECT_EQ(positionsOver(playback, 2), (std::vector<double>{1.375, 1.375}));
  EXPECT_TRUE(playback.isPlaying());
}

TEST_F(SamplePlaybackTest, AssigningPlayingDirectlyStartsNoClockAndPlayWaitsForAPause) {
  SamplePlayback playback(clock, 10.0);
  playback.setPlaying(true);
  playback.play();
  EXPECT_EQ(positionsOver(playback, 2), (std::vector<double>{0.0, 0.0}));
  playback.pause();
  playback.play();
  EXPECT_EQ(positionsOver(playback, 1), (std::vector<double>{0.25}));
}

TEST_F(SamplePlaybackTest, SignalsOnlyRealChanges) {
  SamplePlayback playback(clock, 10.0, 5.0);
  int moved = 0, rated = 0, toggled = 0;
  QObject::connect(&playback, &SamplePlayback::currentTimeChanged, [&] { ++moved; });
  QObject::connect(&playback, &SamplePlayback::rateChanged, [&] { ++rated; });
  QObject::connect(&playback, &SamplePlayback::isPlayingChanged, [&] { ++toggled; });
  playback.seek(5.0);
  playback.setRate(1);
  playback.pause();
  EXPECT_EQ(moved + rated + toggled, 0);
  playback.seek(7.0);
  playback.setRate(2);
  playback.play();
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(rated, 1);
  EXPECT_EQ(toggled, 1);
}

TEST_F(SamplePlaybackTest, TheSharedOperationsWorkOnIt) {
  SamplePlayback playback(clock, 10.0, 3.0);
  playback.skip(-15);
  EXPECT_EQ(playback.currentTime(), 0.0);
  playback.skip(15);
  EXPECT_EQ(playback.currentTime(), 10.0);
  EXPECT_EQ(playback.nextRate(), 1.25);
  playback.play(4.0);
  EXPECT_TRUE(playback.isPlaying());
  EXPECT_EQ(positionsOver(playback, 1), (std::vector<double>{4.25}));
}

}  // namespace
