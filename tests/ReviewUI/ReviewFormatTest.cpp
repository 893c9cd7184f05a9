#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "ReviewUI/TranscriptWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::ReviewUI;

TEST(ReviewFormatTest, ClocksAndLengths) {
  EXPECT_EQ(ReviewFormat::clockText(3599.6), "59:59");
  EXPECT_EQ(ReviewFormat::positionText(3599.6), "1:00:00");
  EXPECT_EQ(ReviewFormat::clockText(65.9), "01:05");
  EXPECT_EQ(ReviewFormat::positionText(65.9), "1:06");
  EXPECT_EQ(ReviewFormat::positionText(-4), "0:00");
  EXPECT_EQ(ReviewFormat::clockStyle(3599.9), ReviewFormat::ClockPattern::paddedMinutesSeconds);
  EXPECT_EQ(ReviewFormat::clockStyle(3600), ReviewFormat::ClockPattern::hoursMinutesSeconds);
  EXPECT_EQ(ReviewFormat::positionClockStyle(3599.5), ReviewFormat::ClockPattern::hoursMinutesSeconds);
  EXPECT_EQ(ReviewFormat::duration(-3), 0);
  EXPECT_EQ(ReviewFormat::duration(59.99), 59);
  EXPECT_EQ(ReviewFormat::duration(NAN), 0);
  EXPECT_EQ(ReviewFormat::durationText(59.4), "59 sec");
  EXPECT_EQ(ReviewFormat::durationText(59.5), "1 min");
  EXPECT_EQ(ReviewFormat::durationText(89), "1 min");
  EXPECT_EQ(ReviewFormat::durationText(90), "2 min");
  EXPECT_EQ(ReviewFormat::durationText(3600), "1 hr");
  EXPECT_EQ(ReviewFormat::spokenDurationText(3723), "1 hour, 2 minutes, 3 seconds");
  EXPECT_EQ(ReviewFormat::concernLabel(tolva::TolvaCore::SegmentFlag::forcedSeam), "Cut mid-speech");
}

namespace {
struct FakePlayback : TranscriptPlayback {
  using TranscriptPlayback::play;
  double time = 0, length = 100, speed = 1;
  bool playing = false;
  double currentTime() const override { return time; }
  double duration() const override { return length; }
  bool isPlaying() const override { return playing; }
  double rate() const override { return speed; }
  void play() override { playing = true; }
  void pause() override { playing = false; }
  void seek(double seconds) override { time = seconds; }
  void setRate(double rate) override { speed = rate; }
};
}  // namespace

TEST(ReviewFormatTest, PlaybackSkipsWithinTheSoundAndCyclesSpeeds) {
  FakePlayback playback;
  playback.time = 10;
  playback.skip(-15);
  EXPECT_EQ(playback.time, 0);
  playback.skip(500);
  EXPECT_EQ(playback.time, 100);
  const std::pair<double, double> speeds[] = {{1.255, 1.5}, {1.26, 1}, {1.1, 1}, {0.75, 1}, {2, 0.75}, {1, 1.25}};
  for (const auto& [rate, next] : speeds) {
    playback.speed = rate;
    EXPECT_EQ(playback.nextRate(), next) << rate;
  }
  playback.play(42);
  EXPECT_EQ(playback.time, 42);
  EXPECT_TRUE(playback.playing);
}

TEST(ReviewFormatTest, TheWindowScrollsOnlyWhenTheRowIsNotReadable) {
  const TranscriptWindow window{100, 500, 50, 2000};  // free part 162 … 584
  struct Case { double minY, maxY, progress; std::optional<double> target; };
  const Case cases[] = {
      {161.6, 200, 0, std::nullopt},     // 0.4 above the free top still counts
      {157, 200, 0, 95},                // 5 above: scrolled to (smaller moves are not made)
      {700, 740, 0, 638},               // below: its top goes 12 points under the covered part
      {1900, 1990, 0, 1500},            // near the end: stops at the content's end
      {100, 1100, 0.5, 600 - 36 - 62},  // tall row: its middle goes 36 points under the free top
      {162, 900, 0, std::nullopt},      // tall row whose reading point is in view
      {162.5, 200, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto target = window.scrollTarget({c.minY, c.maxY}, c.progress);
    if (c.target) {
      ASSERT_TRUE(target) << c.minY;
      EXPECT_NEAR(*target, *c.target, 1e-9) << c.minY;
    } else {
      EXPECT_EQ(target, std::nullopt) << c.minY;
    }
  }
  EXPECT_EQ((TranscriptWindow{0, 0, 0, 100}.scrollTarget({500, 600}, 0)), std::nullopt);
  EXPECT_EQ((TranscriptWindow{0, 20, 10, 100}.scrollTarget({500, 600}, 0)), std::nullopt);
  EXPECT_EQ((TranscriptWindow{0, 500, 0, 300}.scrollTarget({600, 650}, 0)), std::nullopt);  // short content: top stays 0
  EXPECT_EQ((TranscriptWindow{0, 500, 0, 2000}.scrollTarget({12.9 - 20, 12.9 + 470}, 0)), std::nullopt);  // a 0.9 point move
}
