#include "AudioIO/ResamplingKernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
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

namespace {

// The resampler's definition written out one output at a time: eight
// running sums over taps k = l (mod 8), added pairwise, then the taps after
// the last whole eight. With it, the sum of the terms' magnitudes, which
// bounds what rounding can change.
struct Defined {
  float value;
  double magnitude;
};

Defined definedOutput(const ResamplingKernel& k, const std::vector<float>& signal, std::int64_t j) {
  const auto taps = k.taps(double((j * k.down) % k.up) / double(k.up));
  const std::int64_t first = j * k.down / k.up - std::int64_t(k.halfWidth);
  const auto at = [&](std::size_t t) {
    const std::int64_t i = first + std::int64_t(t);
    return i < 0 || i >= std::int64_t(signal.size()) ? 0.0f : signal[std::size_t(i)];
  };
  float lanes[8] = {};
  double magnitude = 0;
  for (std::size_t t = 0; t < k.width; ++t) magnitude += std::abs(double(at(t)) * taps[t]);
  std::size_t t = 0;
  for (; t + 8 <= k.width; t += 8) {
    for (std::size_t l = 0; l < 8; ++l) lanes[l] += at(t + l) * taps[t + l];
  }
  float sum = ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
  for (; t < k.width; ++t) sum += at(t) * taps[t];
  return {sum, magnitude};
}

std::vector<float> noiseOf(std::size_t n) {
  std::vector<float> samples(n);
  std::uint32_t state = 777;
  for (auto& s : samples) {
    state = state * 1664525u + 1013904223u;
    s = float(state >> 8) / float(1u << 23) - 1.0f;
  }
  return samples;
}

}  // namespace

// Outputs are computed several at a time in vector registers, with a fused
// multiply-add where the processor has one. Each must be the definition's
// value up to rounding (at most 4e-6 of its terms' magnitudes; a wrong tap
// or frame is off by far more), and the same to the bit wherever it falls
// in a group.
TEST(ResamplingKernelTest, RenderGivesTheDefinitionsSums) {
  struct Case {
    double from, to;
    std::size_t frames;
    std::string signal;
  };
  const Case cases[] = {
      {48000, 16000, 1, "noise"},      {48000, 16000, 2, "noise"},
      {48000, 16000, 193, "noise"},    {48000, 16000, 4001, "noise"},
      {48000, 16000, 4002, "tone"},    {48000, 16000, 3000, "silence"},
      {44100, 48000, 2999, "noise"},   {16000, 48000, 777, "tone"},
      {44056, 16000, 2203, "noise"},  // no table: taps made per output
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + ", " +
                 std::to_string(c.frames) + " frames of " + c.signal);
    const ResamplingKernel k(c.from, c.to);
    const auto signal = c.signal == "noise"  ? noiseOf(c.frames)
                        : c.signal == "tone" ? sine(997, c.from, c.frames, 1.0f)
                                             : std::vector<float>(c.frames, 0.0f);
    std::vector<float> padded(k.halfWidth, 0.0f);
    padded.insert(padded.end(), signal.begin(), signal.end());
    padded.insert(padded.end(), k.halfWidth + 1, 0.0f);
    const std::int64_t outputs = k.outputFrames(std::int64_t(c.frames));
    std::vector<float> whole(static_cast<std::size_t>(outputs), -9.0f);
    k.render(padded, -std::int64_t(k.halfWidth), 0, whole.size(), whole.data());
    for (std::int64_t j = 0; j < outputs; ++j) {
      const auto defined = definedOutput(k, signal, j);
      const double error = std::abs(double(whole[std::size_t(j)]) - double(defined.value));
      ASSERT_TRUE(error <= 4e-6 * defined.magnitude) << "output " << j << ": " << whole[std::size_t(j)]
                                                     << " where the definition has " << defined.value;
    }
    // From the second output, so that groups fall elsewhere.
    if (outputs > 1) {
      std::vector<float> later(whole.size() - 1, -9.0f);
      k.render(padded, -std::int64_t(k.halfWidth), 1, later.size(), later.data());
      EXPECT_TRUE(std::equal(later.begin(), later.end(), whole.begin() + 1));
    }
  }
}
