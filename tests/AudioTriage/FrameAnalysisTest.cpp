#include "AudioTriage/FrameAnalysis.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioIO/AudioIOError.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::joined;
using AudioTriageTests::ScriptedSource;

// Samples [floor(d k), floor(d (k + 1))) at amplitude (k + 1) / 100, with d
// the samples of 20 ms, so a frame's level tells exactly which samples it
// took.
std::vector<float> steps(double rate, std::size_t frames) {
  std::vector<float> samples(frames);
  const double d = rate * 0.02;
  for (std::size_t k = 0; std::size_t(std::floor(d * double(k))) < frames; ++k) {
    const auto end = std::min(frames, std::size_t(std::floor(d * double(k + 1))));
    for (auto i = std::size_t(std::floor(d * double(k))); i < end; ++i) samples[i] = float(double(k + 1) / 100);
  }
  return samples;
}

double stepLevel(std::size_t frame) { return 20 * std::log10(double(frame + 1) / 100); }

TEST(FrameAnalysisTest, FramesFollowThe20MillisecondGridAtAnyRate) {
  struct Case {
    double rate;
    std::size_t frames;
    std::size_t expectedFrames;
  };
  // 44.1 kHz: 882 samples a frame, ending exactly at the end. 11.025 kHz:
  // 220.5 samples, so the boundaries fall at floor(220.5 × k). A remainder
  // makes one more, shorter frame.
  for (const Case c : {Case{44100, 44100, 50}, Case{11025, 11025, 50}, Case{48000, 48000 + 100, 51}}) {
    ScriptedSource source(c.rate, steps(c.rate, c.frames));
    const auto features = FrameAnalysis::features(source);
    EXPECT_EQ(features.hopTicks, 960);
    EXPECT_TRUE(features.speechProbability.empty());
    ASSERT_EQ(features.energyDB.size(), c.expectedFrames) << c.rate;
    for (std::size_t k = 0; k < c.expectedFrames; ++k) {
      EXPECT_NEAR(features.energyDB[k], stepLevel(k), 1e-4) << c.rate << " frame " << k;
    }
  }
}

TEST(FrameAnalysisTest, FramesSpanBlockBoundaries) {
  // 32768 is not a multiple of 960: frame 34 takes samples from two blocks.
  ScriptedSource source(48000, steps(48000, 96000));
  const auto features = FrameAnalysis::features(source);
  ASSERT_EQ(features.energyDB.size(), 100u);
  EXPECT_NEAR(features.energyDB[34], stepLevel(34), 1e-4);
}

TEST(FrameAnalysisTest, SilenceAndTinyLevelsReadTheFloor) {
  ScriptedSource source(16000, joined(std::vector<float>(320, 0.0f), std::vector<float>(320, 1e-7f)));
  EXPECT_EQ(FrameAnalysis::features(source).energyDB, (std::vector<float>{-120, -120}));
}

TEST(FrameAnalysisTest, NoFramesGiveNoLevelsAndNoReads) {
  ScriptedSource source(48000, {});
  EXPECT_TRUE(FrameAnalysis::features(source).energyDB.empty());
  EXPECT_EQ(source.reads, 0);
}

TEST(FrameAnalysisTest, ReportsProgressAfterEachBlock) {
  ScriptedSource source(48000, std::vector<float>(70000, 0.1f));
  std::vector<double> fractions;
  FrameAnalysis::features(source, [&](double f) { fractions.push_back(f); });
  EXPECT_EQ(fractions, (std::vector<double>{32768.0 / 70000, 65536.0 / 70000, 1.0}));
}

TEST(FrameAnalysisTest, ReadFailuresPassThroughUnchanged) {
  ScriptedSource source(48000, std::vector<float>(70000, 0.1f));
  source.failAt = 40000;
  EXPECT_THROW(FrameAnalysis::features(source), AudioIO::AudioIOError);
}

TEST(FrameAnalysisTest, ASourceThatReadsShortIsMeasuredOverWhatItGave) {
  ScriptedSource source(48000, std::vector<float>(70000, 0.1f));
  source.shortAt = 32768;
  // 32768 samples: 34 whole frames and one of 128 samples.
  EXPECT_EQ(FrameAnalysis::features(source).energyDB.size(), 35u);
}

}  // namespace
}  // namespace tolva::AudioTriage
