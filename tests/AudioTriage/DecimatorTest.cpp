#include "AudioTriage/Decimator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::sine;

double peakOf(const std::vector<float>& samples, std::size_t from) {
  double peak = 0;
  for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, double(std::abs(samples[i])));
  return peak;
}

TEST(DecimatorTest, AFactorOfOnePassesTheSoundThrough) {
  Decimator decimator(1, 800, 200);
  EXPECT_TRUE(decimator.taps().empty());
  const std::vector<float> samples{0.5f, -1, 0.25f};
  EXPECT_EQ(decimator.process(samples), samples);
}

TEST(DecimatorTest, WaitsForAWholeFilterLength) {
  // 48 kHz to 1 kHz with a 200 Hz pass band: a 600 Hz transition band.
  Decimator decimator(48, 48000, 200);
  ASSERT_EQ(decimator.taps().size(), 347u);
  EXPECT_TRUE(decimator.process(std::vector<float>(346, 1.0f)).empty());
  EXPECT_EQ(decimator.process(std::vector<float>(1, 1.0f)).size(), 1u);
  // 347 + 95 samples complete outputs at 48 and 96 samples on.
  EXPECT_EQ(decimator.process(std::vector<float>(95, 1.0f)).size(), 1u);
  EXPECT_EQ(decimator.process(std::vector<float>(1, 1.0f)).size(), 1u);
}

TEST(DecimatorTest, KeepsTheHumBandAndRemovesWhatWouldAlias) {
  struct Case {
    double hz;
    double expectedPeak;
    double tolerance;
  };
  // Unit gain at 0 Hz; 50 to 180 Hz pass; 1,040 Hz would fold onto 40 Hz.
  for (const Case c : {Case{0, 1, 1e-4}, Case{50, 1, 0.01}, Case{180, 1, 0.01}, Case{1040, 0, 3.2e-4}}) {
    Decimator decimator(48, 48000, 200);
    std::vector<float> input = c.hz == 0 ? std::vector<float>(48000, 1.0f) : sine(c.hz, 48000, 48000, 1.0);
    const auto output = decimator.process(input);
    ASSERT_EQ(output.size(), (48000 - 347) / 48 + 1u);
    EXPECT_NEAR(peakOf(output, 0), c.expectedPeak, c.tolerance) << c.hz;
  }
}

TEST(DecimatorTest, BlocksOfAnySizeGiveTheSameOutput) {
  const auto input = sine(60, 44100, 20000, 0.5);
  Decimator whole(44, 44100, 200);
  const auto expected = whole.process(input);
  Decimator pieces(44, 44100, 200);
  std::vector<float> output;
  for (std::size_t at = 0; at < input.size(); at += 333) {
    const auto piece = std::span<const float>(input).subspan(at, std::min<std::size_t>(333, input.size() - at));
    const auto part = pieces.process(piece);
    output.insert(output.end(), part.begin(), part.end());
  }
  EXPECT_EQ(output, expected);
}

}  // namespace
}  // namespace tolva::AudioTriage
