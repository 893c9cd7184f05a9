#include "AudioTriage/WelchSpectrum.hpp"

#include <gtest/gtest.h>

#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::bandLimitedNoise;
using AudioTriageTests::sine;
using AudioTriageTests::whiteNoise;

std::vector<float> mixed(std::vector<float> a, const std::vector<float>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  return a;
}

TEST(WelchSpectrumTest, SegmentsOverlapByHalfHoweverTheSamplesArrive) {
  const auto noise = whiteNoise(6144, 0.1);
  WelchSpectrum whole(4096);
  whole.add(noise);
  EXPECT_EQ(whole.segments(), 2);
  EXPECT_EQ(whole.pendingCount(), 2048);

  WelchSpectrum pieces(4096);
  for (std::size_t at = 0; at < noise.size(); at += 1000) {
    pieces.add(std::span<const float>(noise).subspan(at, std::min<std::size_t>(1000, noise.size() - at)));
  }
  EXPECT_EQ(pieces.segments(), 2);
  EXPECT_EQ(pieces.pendingCount(), 2048);
  EXPECT_EQ(pieces.power(), whole.power());
}

TEST(WelchSpectrumTest, WithoutASegmentThereIsNoReading) {
  WelchSpectrum spectrum(4096);
  spectrum.add(whiteNoise(4095, 0.1));
  EXPECT_EQ(spectrum.segments(), 0);
  EXPECT_EQ(spectrum.bandwidth(48000), std::nullopt);
  EXPECT_EQ(spectrum.hum(1000), std::nullopt);
}

TEST(WelchSpectrumTest, ASizeThatIsNotAPowerOfTwoIsRefused) {
  EXPECT_THROW(WelchSpectrum(3000), std::logic_error);
  EXPECT_THROW(WelchSpectrum(1), std::logic_error);
}

TEST(WelchSpectrumTest, BandwidthIsWhereTheSpectrumFallsAway) {
  struct Case {
    double cutoffHz;  // none above Nyquist
    double expected;
  };
  for (const Case c : {Case{5000, 5000}, Case{6000, 6000}, Case{11000, 11000}, Case{30000, 24000}}) {
    WelchSpectrum spectrum(4096);
    spectrum.add(bandLimitedNoise(48000, 1 << 17, c.cutoffHz, 0.1));
    EXPECT_EQ(spectrum.bandwidth(48000), c.expected) << c.cutoffHz;
  }
}

TEST(WelchSpectrumTest, DigitalSilenceHasTheFullBandwidth) {
  WelchSpectrum spectrum(4096);
  spectrum.add(std::vector<float>(48000, 0.0f));
  EXPECT_EQ(spectrum.bandwidth(48000), 24000);
}

TEST(WelchSpectrumTest, AMainsLineStandsOutOfTheNoiseAroundIt) {
  struct Case {
    double lineHz;
    double amplitude;
  };
  for (const Case c : {Case{60, 0.1}, Case{50, 0.1}, Case{120, 0.05}, Case{150, 0.05}}) {
    WelchSpectrum spectrum(4096);
    spectrum.add(mixed(sine(c.lineHz, 1000, 20000, c.amplitude), whiteNoise(20000, 0.001)));
    const auto hum = spectrum.hum(1000);
    ASSERT_TRUE(hum.has_value()) << c.lineHz;
    EXPECT_EQ(hum->frequencyHz, c.lineHz);
    EXPECT_GT(hum->prominenceDB, 40) << c.lineHz;
  }
}

TEST(WelchSpectrumTest, NoiseAloneHasNoProminentLine) {
  WelchSpectrum spectrum(4096);
  spectrum.add(whiteNoise(20000, 0.01));
  const auto hum = spectrum.hum(1000);
  ASSERT_TRUE(hum.has_value());
  EXPECT_LT(hum->prominenceDB, 10);
}

TEST(WelchSpectrumTest, ALineWithoutNeighbourBinsIsSkipped) {
  // Bins of 10 Hz: around every candidate the nearest bins lie 10 Hz away,
  // outside the 2 to 8 Hz ring of neighbours.
  WelchSpectrum spectrum(128);
  spectrum.add(mixed(sine(50, 1280, 4000, 0.1), whiteNoise(4000, 0.001)));
  EXPECT_EQ(spectrum.hum(1280), std::nullopt);
}

TEST(WelchSpectrumTest, SilenceHasNoHum) {
  WelchSpectrum spectrum(4096);
  spectrum.add(std::vector<float>(8192, 0.0f));
  EXPECT_EQ(spectrum.hum(1000), std::nullopt);
}

}  // namespace
}  // namespace tolva::AudioTriage
