#include "SpeechDetection/SileroFrameScorer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "SpeechDetection/ModelsFolder.hpp"

namespace tolva::SpeechDetection {
namespace {

using SileroVad::SileroVadNetwork;
using SileroVad::SileroVadState;

std::vector<float> murmur(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i);
    samples[i] = 0.3f * std::sin(0.03f * t + 0.000002f * t * t) * (0.6f + 0.4f * std::sin(0.0015f * t));
  }
  return samples;
}

// A frame is the mean of the network's 512-sample steps inside it; the short
// last frame counts only the steps that hold its samples, completed with
// silence. 50 frames also cross the scorer's own batches of 32.
TEST(SileroFrameScorerTest, AFrameIsTheMeanOfItsStepsAndAShortFrameCountsOnlyItsOwn) {
  ASSERT_TRUE(std::filesystem::exists(installedModelFile())) << "run tools/install-deps.sh";
  const SileroFrameScorer scorer(installedModelFile(), 4096);
  const SileroVadNetwork network(installedModelFile());
  const std::vector<float> block = murmur(50 * 4096 + 700);

  SileroVadState frameState;
  const std::vector<float> frames = scorer.scoreFrames(block, frameState);

  std::vector<float> padded = block;
  padded.resize(50 * 4096 + 1024, 0.0f);
  SileroVadState stepState;
  const std::vector<float> steps = network.score(padded, stepState);

  ASSERT_EQ(frames.size(), 51u);
  for (std::size_t frame = 0; frame < 50; ++frame) {
    float sum = 0;
    for (std::size_t step = 8 * frame; step < 8 * frame + 8; ++step) sum += steps[step];
    EXPECT_NEAR(frames[frame], sum / 8, 1e-5) << "frame " << frame;
  }
  EXPECT_NEAR(frames[50], (steps[400] + steps[401]) / 2, 1e-5);
}

TEST(SileroFrameScorerTest, RefusesFramesThatAreNotWholeSteps) {
  ASSERT_TRUE(std::filesystem::exists(installedModelFile())) << "run tools/install-deps.sh";
  for (std::size_t frameSamples : {0, 4000, 513}) {
    EXPECT_THROW(SileroFrameScorer(installedModelFile(), frameSamples), std::invalid_argument) << frameSamples;
  }
}

}  // namespace
}  // namespace tolva::SpeechDetection
