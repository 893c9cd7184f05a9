#include "AudioTriage/PeakTracker.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioTriage/TruePeak.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::sine;

TEST(TruePeakTest, FindsThePeakBetweenSamples) {
  // A quarter of the sample rate at 45 degrees: every sample at ±0.7071,
  // the crests exactly between samples.
  const auto samples = sine(12000, 48000, 4800, 1.0, std::numbers::pi / 4);
  float samplePeak = 0;
  for (const float s : samples) samplePeak = std::max(samplePeak, std::abs(s));
  EXPECT_NEAR(20 * std::log10(samplePeak), -3.01, 0.01);
  EXPECT_NEAR(20 * std::log10(truePeak(samples)), 0.0, 0.3);
}

TEST(TruePeakTest, ShortWindowsGiveTheirSamplePeak) {
  EXPECT_EQ(truePeak({}), 0);
  const auto samples = sine(12000, 48000, 31, 1.0, std::numbers::pi / 4);
  EXPECT_NEAR(truePeak(samples), 0.70710677f, 1e-6);
  // From 32 samples on, the interpolated instants 15.25 to 15.75 count; at
  // 135 degrees a crest lies at 15.5.
  EXPECT_GT(truePeak(sine(12000, 48000, 32, 1.0, 3 * std::numbers::pi / 4)), 0.9f);
}

// At 100 Hz: `half` is 5 samples, a block 30,000 samples, a second 100.
constexpr double rate = 100;

std::vector<float> silence(std::size_t count) { return std::vector<float>(count, 0.0f); }

TEST(PeakTrackerTest, KeepsTheLoudestSampleOfABlockWithTheSoundAroundIt) {
  PeakTracker tracker(rate);
  ASSERT_EQ(tracker.half(), 5);
  auto samples = silence(1000);
  for (int i = 0; i < 11; ++i) samples[495 + i] = float(i + 1) / 100;  // rises to 0.06 at 500
  samples[500] = 0.5f;
  samples[700] = 0.4f;
  tracker.process(samples);
  ASSERT_TRUE(tracker.current().has_value());
  EXPECT_EQ(tracker.current()->value, 0.5f);
  // `half` samples before the peak, the peak, `half` - 1 after.
  EXPECT_EQ(tracker.current()->window,
            (std::vector<float>{0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.5f, 0.07f, 0.08f, 0.09f, 0.1f}));
  EXPECT_EQ(tracker.current()->blockSamples, 1000);
}

TEST(PeakTrackerTest, AWindowSplitAcrossCallsIsTheSameAsInOne) {
  auto samples = silence(200);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = float(i) / 1000;
  samples[100] = 0.9f;
  PeakTracker whole(rate);
  whole.process(samples);
  for (const std::size_t cut : {std::size_t(97), std::size_t(100), std::size_t(101), std::size_t(103)}) {
    PeakTracker split(rate);
    split.process(std::span<const float>(samples).first(cut));
    split.process(std::span<const float>(samples).subspan(cut));
    EXPECT_EQ(split.current(), whole.current()) << cut;
  }
  // Sample by sample: history supplies what came before.
  PeakTracker single(rate);
  for (const float s : samples) single.process(std::span<const float>(&s, 1));
  EXPECT_EQ(single.current(), whole.current());
}

TEST(PeakTrackerTest, AFirstPeakKeepsItsPlaceOverAnEqualLaterOne) {
  PeakTracker tracker(rate);
  auto samples = silence(100);
  samples[20] = -0.5f;
  samples[60] = 0.5f;
  tracker.process(samples);
  EXPECT_EQ(tracker.current()->window[5], -0.5f);
}

TEST(PeakTrackerTest, OneCandidatePerFiveMinuteBlock) {
  PeakTracker tracker(rate);
  auto samples = silence(75000);  // two and a half blocks
  samples[29998] = 0.2f;
  samples[30001] = 0.3f;
  tracker.process(samples);
  ASSERT_EQ(tracker.finished().size(), 2u);
  EXPECT_EQ(tracker.finished()[0].value, 0.2f);
  EXPECT_EQ(tracker.finished()[1].value, 0.3f);
  EXPECT_EQ(tracker.finished()[0].blockSamples, 30000);
  // The window of a peak near the block's end runs on into the next block.
  EXPECT_EQ(tracker.finished()[0].window.size(), 10u);
  EXPECT_EQ(tracker.finished()[0].window[8], 0.3f);
  EXPECT_EQ(tracker.current()->blockSamples, 15000);
}

TEST(PeakTrackerTest, ASingleLoudSampleIsTheTruePeak) {
  PeakTracker tracker(rate);
  auto samples = silence(60000);  // ten minutes
  samples[12345] = 1.0f;
  tracker.process(samples);
  const auto summary = tracker.finish();
  ASSERT_EQ(summary.levelsDB.size(), 2u);
  EXPECT_NEAR(summary.levelsDB[0], 0.0, 0.01);
  EXPECT_EQ(summary.levelsDB[1], -120);  // a silent block
  EXPECT_NEAR(summary.truePeakDB, 0.0, 0.01);
  EXPECT_FALSE(summary.isolatedTransient);  // two blocks are never enough
}

std::vector<float> blocksWithPeaks(const std::vector<float>& peaks) {
  std::vector<float> samples;
  for (const float peak : peaks) {
    auto block = silence(30000);
    block[15000] = peak;
    samples.insert(samples.end(), block.begin(), block.end());
  }
  return samples;
}

TEST(PeakTrackerTest, ATransientIsIsolatedMoreThan10DBAboveTheMedianOfThreeOrMore) {
  struct Case {
    std::vector<float> peaks;
    bool isolated;
  };
  const float down10 = std::pow(10.0f, -10.0f / 20);
  const float down11 = std::pow(10.0f, -11.0f / 20);
  const Case cases[] = {
      {{1.0f, down11, down11}, true},
      {{down11, 1.0f, down11}, true},
      {{1.0f, down10 * 1.001f, down10 * 1.001f}, false},
      {{1.0f, down11}, false},
      {{1.0f, 1.0f, down11}, false},
  };
  for (const Case& c : cases) {
    PeakTracker tracker(rate);
    tracker.process(blocksWithPeaks(c.peaks));
    EXPECT_EQ(tracker.finish().isolatedTransient, c.isolated) << c.peaks.size() << " " << c.peaks[1];
  }
}

TEST(PeakTrackerTest, ALastBlockUnderASecondIsLeftOutUnlessNoBlockIsLonger) {
  PeakTracker tracker(rate);
  auto samples = blocksWithPeaks({0.1f, 0.1f, 0.1f});
  auto tail = silence(99);
  tail[50] = 1.0f;
  samples.insert(samples.end(), tail.begin(), tail.end());
  tracker.process(samples);
  const auto summary = tracker.finish();
  EXPECT_EQ(summary.levelsDB.size(), 3u);
  EXPECT_NEAR(summary.truePeakDB, -20, 0.01);
  EXPECT_FALSE(summary.isolatedTransient);

  PeakTracker shortOnly(rate);
  shortOnly.process(tail);
  EXPECT_NEAR(shortOnly.finish().truePeakDB, 0, 0.01);
}

TEST(PeakTrackerTest, NoSoundGivesNoLevels) {
  PeakTracker tracker(rate);
  tracker.process({});
  EXPECT_EQ(tracker.finish(), (PeakTracker::Summary{{}, -120, false}));
}

}  // namespace
}  // namespace tolva::AudioTriage
