#include "AudioTriage/LoudnessMeter.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioTriage/BiquadDesigns.hpp"
#include "AudioTriage/FilteredHopEnergy.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::joined;
using AudioTriageTests::sine;

double loudnessOf(const std::vector<float>& samples, double rate) {
  LoudnessMeter meter(rate);
  const std::vector<double> wide(samples.begin(), samples.end());
  meter.process(wide);
  return meter.integratedLoudness();
}

TEST(LoudnessMeterTest, FullScaleSineAt997HzReadsMinus3Point01) {
  EXPECT_NEAR(loudnessOf(sine(997, 48000, 480000, 1.0), 48000), -3.01, 0.03);
}

TEST(LoudnessMeterTest, ReferenceToneAtMinus23LUFSReadsWithinATenth) {
  // A 1 kHz sine 20 dB below full scale is the usual -23 LUFS reference.
  for (const double rate : {44100.0, 48000.0, 16000.0}) {
    EXPECT_NEAR(loudnessOf(sine(1000, rate, std::size_t(rate * 10), 0.1), rate), -23.0, 0.1) << rate;
  }
}

TEST(LoudnessMeterTest, SilenceAndNothingReadTheFloor) {
  EXPECT_EQ(loudnessOf(std::vector<float>(480000, 0.0f), 48000), -120);
  EXPECT_EQ(loudnessOf({}, 48000), -120);
}

TEST(LoudnessMeterTest, SoundShorterThanOneBlockIsMeasuredWithoutGating) {
  // 300 ms is three hops: no 400 ms block, so the plain mean square.
  EXPECT_NEAR(loudnessOf(sine(997, 48000, 14400, 1.0), 48000), -3.01, 0.1);
  // Ungated, even a level below the absolute gate is read.
  EXPECT_NEAR(loudnessOf(sine(997, 48000, 14400, 1e-4), 48000), -83.01, 0.1);
}

TEST(LoudnessMeterTest, GatesLeaveOutSilenceAndQuietStretches) {
  const auto loud = sine(997, 48000, 240000, 1.0);
  // Ungated, 5 s of silence after 5 s of tone would halve the power (-6 dB).
  EXPECT_NEAR(loudnessOf(joined(loud, std::vector<float>(240000, 0.0f)), 48000), -3.01, 0.2);
  // Sound 30 dB down falls under the relative gate.
  EXPECT_NEAR(loudnessOf(joined(loud, sine(997, 48000, 240000, 0.0316)), 48000), -3.01, 0.15);
  // A whole recording below -70 LUFS passes no block at all.
  EXPECT_EQ(loudnessOf(sine(997, 48000, 480000, 2.5e-4), 48000), -120);  // about -75 LUFS
  EXPECT_NEAR(loudnessOf(sine(997, 48000, 480000, 1e-3), 48000), -63.01, 0.05);
}

TEST(LoudnessMeterTest, BlocksOfAnySizeGiveTheSameHopSums) {
  const auto samples = sine(997, 48000, 100000, 0.5);
  const std::vector<double> wide(samples.begin(), samples.end());
  FilteredHopEnergy whole(BiquadDesigns::kWeighting(48000), 4800);
  whole.process(wide);
  for (const std::size_t block : {std::size_t(1), std::size_t(7), std::size_t(32768)}) {
    FilteredHopEnergy pieces(BiquadDesigns::kWeighting(48000), 4800);
    for (std::size_t at = 0; at < wide.size(); at += block) {
      pieces.process(std::span<const double>(wide).subspan(at, std::min(block, wide.size() - at)));
    }
    ASSERT_EQ(pieces.energy().sums().size(), whole.energy().sums().size()) << block;
    for (std::size_t i = 0; i < whole.energy().sums().size(); ++i) {
      EXPECT_NEAR(pieces.energy().sums()[i], whole.energy().sums()[i], 1e-9 * whole.energy().sums()[i]) << block;
    }
    EXPECT_NEAR(pieces.energy().partial(), whole.energy().partial(), 1e-9) << block;
    EXPECT_EQ(pieces.energy().filled(), whole.energy().filled()) << block;
  }
}

}  // namespace
}  // namespace tolva::AudioTriage
