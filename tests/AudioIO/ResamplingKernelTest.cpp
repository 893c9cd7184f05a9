#include "AudioIO/ResamplingKernel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>

#include "AudioIO/ResampledSource.hpp"
#include "AudioIO/SoundFixtures.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

using namespace tolva::AudioIO;
using tolva::AudioIOTests::sine;
using tolva::TolvaCore::InMemoryPCM;

TEST(ResamplingKernelTest, DesignFollowsTheRates) {
  struct Case {
    double from, to;
    std::int64_t up, down;
    std::size_t halfWidth;
    double corner;
    std::size_t tableSize;
  };
  const Case cases[] = {
      {48000, 16000, 1, 3, 96, 0.925 / 3, 193},
      {16000, 48000, 3, 1, 32, 0.925, 3 * 65},
      {44100, 48000, 160, 147, 32, 0.925, 10400},
      {48000, 44100, 147, 160, 35, 0.925 * 147 / 160, 147 * 71},
      {44100, 44100, 1, 1, 32, 0.925, 0},
      {44056, 16000, 2000, 5507, 89, 0.925 * 2000 / 5507, 0},  // too many phases for a table
      {0.4, 16000, 16000, 1, 32, 0.925, 0},                      // a rate below 2 counts as 1
  };
  for (const auto& c : cases) {
    const ResamplingKernel k(c.from, c.to);
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_EQ(k.up, c.up);
    EXPECT_EQ(k.down, c.down);
    EXPECT_EQ(k.halfWidth, c.halfWidth);
    EXPECT_EQ(k.width, 2 * c.halfWidth + 1);
    EXPECT_NEAR(k.corner, c.corner, 1e-12);
    EXPECT_EQ(k.table.size(), c.tableSize);
  }
}

TEST(ResamplingKernelTest, EveryPhaseHasUnityGainAndPhaseZeroIsSymmetric) {
  for (const auto& [from, to] : {std::pair{48000.0, 16000.0}, {16000.0, 48000.0}, {44100.0, 48000.0}}) {
    const ResamplingKernel k(from, to);
    for (std::int64_t p = 0; p < k.up; ++p) {
      const auto row = std::span(k.table).subspan(std::size_t(p) * k.width, k.width);
      EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0.0), 1.0, 1e-5);
    }
    for (std::size_t i = 0; i < k.width; ++i) EXPECT_EQ(k.table[i], k.table[k.width - 1 - i]);
    // The centre tap of phase 0 dominates.
    EXPECT_EQ(*std::max_element(k.table.begin(), k.table.begin() + std::ptrdiff_t(k.width)),
              k.table[k.halfWidth]);
  }
}

// A sine well inside both bands comes out as the same sine at the new rate.
TEST(ResamplingKernelTest, ResampledSineMatchesTheIdealSine) {
  struct Case {
    double from, to, frequency;
  };
  for (const auto& c : {Case{48000, 16000, 1000}, Case{16000, 48000, 1000}, Case{44100, 48000, 3000},
                        Case{22050, 16000, 440}, Case{44056, 16000, 700}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    const auto frames = std::size_t(c.from / 4);
    auto base = std::make_shared<InMemoryPCM>(c.from, sine(c.frequency, c.from, frames));
    ResampledSource source(base, c.to);
    const auto out = source.readFrames(0, source.frameCount());
    const auto ideal = sine(c.frequency, std::round(c.to), out.size());
    const std::size_t margin = source.kernel().width * 2;  // the ends see zeros
    double worst = 0;
    for (std::size_t i = margin; i + margin < out.size(); ++i) {
      worst = std::max(worst, double(std::abs(out[i] - ideal[i])));
    }
    EXPECT_LT(worst, 2e-4);
  }
}

// Content above the new Nyquist frequency is removed, not folded back.
TEST(ResamplingKernelTest, DownsamplingRejectsWhatTheNewRateCannotCarry) {
  auto base = std::make_shared<InMemoryPCM>(48000.0, sine(12000, 48000, 24000));
  ResampledSource source(base, 16000);
  const auto out = source.readFrames(0, source.frameCount());
  float worst = 0;
  for (std::size_t i = 400; i + 400 < out.size(); ++i) worst = std::max(worst, std::abs(out[i]));
  EXPECT_LT(worst, 0.5f * 1e-3f);  // more than 60 dB down
}
