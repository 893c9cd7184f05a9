#include "AudioTriage/BiquadDesigns.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tolva::AudioTriage {
namespace {

using Conditioning::Biquad;

double at(const std::vector<Biquad>& sections, double hz, double rate) {
  return BiquadDesigns::magnitude(sections, 2 * std::numbers::pi * hz / rate);
}

TEST(BiquadDesignsTest, KWeightingAt48kHzHasTheReferenceCoefficients) {
  const auto k = BiquadDesigns::kWeighting(48000);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NEAR(k[0].b0, 1.53512485958697, 1e-9);
  EXPECT_NEAR(k[0].b1, -2.69169618940638, 1e-9);
  EXPECT_NEAR(k[0].b2, 1.19839281085285, 1e-9);
  EXPECT_NEAR(k[0].a1, -1.69065929318241, 1e-9);
  EXPECT_NEAR(k[0].a2, 0.73248077421585, 1e-9);
  EXPECT_EQ(k[1].b0, 1);
  EXPECT_EQ(k[1].b1, -2);
  EXPECT_EQ(k[1].b2, 1);
  EXPECT_NEAR(k[1].a1, -1.99004745483398, 1e-9);
  EXPECT_NEAR(k[1].a2, 0.99007225036621, 1e-9);
}

TEST(BiquadDesignsTest, KWeightingLiftsHighsAndCutsRumble) {
  for (const double rate : {44100.0, 48000.0}) {
    const auto k = BiquadDesigns::kWeighting(rate);
    EXPECT_NEAR(20 * std::log10(at(k, 10000, rate)), 4.0, 0.2) << rate;
    EXPECT_LT(20 * std::log10(at(k, 10, rate)), -15) << rate;
  }
}

TEST(BiquadDesignsTest, BandPassHasUnitGainAtItsCentreAndHalfPowerAtItsEdges) {
  struct Case {
    int order;
    double low, high, rate;
    double at50HzBelow;
  };
  // An odd order keeps one pole for its real prototype pole, which stays a
  // Butterworth response only while that pole pair is complex (a band of
  // less than about two and a half octaves).
  for (const Case c : {Case{4, 300, 3400, 48000, 0.001}, Case{4, 300, 3400, 16000, 0.001},
                       Case{2, 300, 3400, 44100, 0.05}, Case{3, 1000, 2000, 48000, 0.001}}) {
    const auto sections = BiquadDesigns::bandPass(c.order, c.low, c.high, c.rate);
    ASSERT_EQ(int(sections.size()), c.order);
    const double fs = c.rate;
    const double w1 = 2 * fs * std::tan(std::numbers::pi * c.low / fs);
    const double w2 = 2 * fs * std::tan(std::numbers::pi * c.high / fs);
    const double centre = 2 * std::atan(std::sqrt(w1 * w2) / (2 * fs));
    EXPECT_NEAR(BiquadDesigns::magnitude(sections, centre), 1.0, 1e-9) << c.order << " " << c.rate;
    // A Butterworth band-pass is 3 dB down at its edges, which the bilinear
    // transform keeps where they were pre-warped.
    EXPECT_NEAR(at(sections, c.low, fs), std::sqrt(0.5), 1e-6) << c.order << " " << c.rate;
    EXPECT_NEAR(at(sections, c.high, fs), std::sqrt(0.5), 1e-6) << c.order << " " << c.rate;
    EXPECT_LT(at(sections, 50, fs), c.at50HzBelow) << c.order << " " << c.rate;
  }
}

TEST(BiquadDesignsTest, BandPassEdgesAreHeldBelowALowNyquist) {
  // At 6 kHz the high edge becomes 0.45 × 6000 = 2700 Hz; 300 Hz stays.
  EXPECT_EQ(BiquadDesigns::bandPass(4, 300, 3400, 6000), BiquadDesigns::bandPass(4, 300, 2700, 6000));
  // At 1 kHz the high edge is 450 Hz and the low one drops to 225 Hz.
  EXPECT_EQ(BiquadDesigns::bandPass(4, 300, 3400, 1000), BiquadDesigns::bandPass(4, 225, 450, 1000));
}

}  // namespace
}  // namespace tolva::AudioTriage
