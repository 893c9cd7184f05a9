#include "Conditioning/Limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using tolva::Conditioning::Limiter;

namespace {

std::vector<float> limitAll(Limiter& limiter, const std::vector<float>& input, std::size_t block) {
  std::vector<float> out;
  for (std::size_t at = 0; at < input.size(); at += block) {
    const auto part = limiter.process(std::span(input).subspan(at, std::min(block, input.size() - at)));
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto rest = limiter.flush();
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

constexpr float ceiling = 0.7943282f;

}  // namespace

TEST(LimiterTest, LengthsFollowTheRate) {
  const Limiter at48(-1.5, 48000);
  EXPECT_FLOAT_EQ(at48.ceiling(), ceiling);
  EXPECT_EQ(at48.look(), 240u);
  EXPECT_EQ(at48.hold(), 2400u);
  const Limiter at16(-1.5, 16000);
  EXPECT_EQ(at16.look(), 80u);
  EXPECT_EQ(at16.hold(), 800u);
  const Limiter tiny(-1.5, 100);
  EXPECT_EQ(tiny.look(), 1u);
  EXPECT_EQ(tiny.hold(), 5u);
}

TEST(LimiterTest, OutputLagsByLookAndHold) {
  Limiter limiter(-1.5, 48000);
  EXPECT_TRUE(limiter.process(std::vector<float>(100, 0.1f)).empty());
  EXPECT_EQ(limiter.flush(), std::vector<float>(100, 0.1f));

  Limiter second(-1.5, 48000);
  EXPECT_EQ(second.process(std::vector<float>(10000, 0.1f)).size(), 7360u);
  EXPECT_EQ(second.buffered(), 5280u);
  EXPECT_EQ(second.history(), 2640u);
}

TEST(LimiterTest, QuietSignalsPassBitExact) {
  std::vector<float> input(50000);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = 0.79f * float(std::sin(double(i) * 0.05));
  Limiter limiter(-1.5, 48000);
  EXPECT_EQ(limitAll(limiter, input, 32768), input);
  EXPECT_EQ(limiter.limitedSamples(), 0);
}

TEST(LimiterTest, NoSampleExceedsTheCeiling) {
  std::vector<float> input(96000);
  for (std::size_t i = 0; i < input.size(); ++i) {
    input[i] = float(std::sin(2 * std::numbers::pi * 440 * double(i) / 48000));
  }
  input[50000] = 3.0f;
  Limiter limiter(-1.5, 48000);
  const auto out = limitAll(limiter, input, 32768);
  ASSERT_EQ(out.size(), input.size());
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  EXPECT_LE(peak, ceiling);
  EXPECT_GT(peak, ceiling * 0.99f);
  EXPECT_GT(limiter.limitedSamples(), 0);
}

// Peaks of many sizes, close together and far apart, all end at or below
// the ceiling.
TEST(LimiterTest, TheCeilingHoldsForAnyPeakValue) {
  std::vector<float> input(200000, 0.0f);
  for (std::size_t i = 0; i < input.size(); i += 7) input[i] = 0.8f + float(i) * 1e-5f;
  Limiter limiter(-1.5, 48000);
  for (float s : limitAll(limiter, input, 32768)) ASSERT_LE(std::abs(s), ceiling);
}

TEST(LimiterTest, ALoneSpikeComesOutAtTheCeiling) {
  std::vector<float> input(20000, 0.0f);
  input[10000] = 1.0f;
  Limiter limiter(-1.5, 48000);
  const auto out = limitAll(limiter, input, 4096);
  EXPECT_LE(out[10000], ceiling);
  EXPECT_NEAR(out[10000], ceiling, 1e-6f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i != 10000) {
      ASSERT_EQ(out[i], 0.0f) << i;
    }
  }
  EXPECT_EQ(limiter.limitedSamples(), 1);
}

// The gain recovers between peaks more than 2 * (hold + look) apart and
// stays down between closer ones.
TEST(LimiterTest, NearbyPeaksShareOneReduction) {
  for (const auto& [gap, recovers] : {std::pair{6000, true}, {3000, false}}) {
    std::vector<float> input(30000, 0.5f);
    input[10000] = 1.0f;
    input[10000 + gap] = 1.0f;
    Limiter limiter(-1.5, 48000);
    const auto out = limitAll(limiter, input, 32768);
    const float middle = out[10000 + gap / 2];
    if (recovers) {
      EXPECT_EQ(middle, 0.5f) << gap;
    } else {
      EXPECT_LT(middle, 0.5f * 0.9f) << gap;
    }
  }
}

// However the input is cut into blocks (a whole-file filter upstream hands
// over everything at once), every sample comes out the same.
TEST(LimiterTest, TheOutputDoesNotDependOnTheBlocks) {
  std::vector<float> input(300000);
  for (std::size_t i = 0; i < input.size(); ++i) {
    input[i] = 0.6f * float(std::sin(2 * std::numbers::pi * 220 * double(i) / 48000));
  }
  for (const std::size_t peak : {100u, 65530u, 65536u, 131000u, 299990u}) input[peak] = 1.5f;
  Limiter whole(-1.5, 48000);
  const auto expected = limitAll(whole, input, input.size());
  ASSERT_EQ(expected.size(), input.size());
  EXPECT_EQ(whole.limitedSamples(), 5);
  for (const std::size_t block : {1000u, 4096u, 65536u, 100001u}) {
    Limiter limiter(-1.5, 48000);
    EXPECT_EQ(limitAll(limiter, input, block), expected) << block;
    EXPECT_EQ(limiter.limitedSamples(), 5) << block;
  }
}

namespace {

// The limiter's definition computed sample by sample over the whole input:
// the held gain is the least need within hold, the gain the mean held gain
// within look (the ends extended by copies), never above the sample's need.
std::vector<float> limitedByDefinition(const std::vector<float>& input, const Limiter& limiter) {
  const auto n = std::ptrdiff_t(input.size());
  const auto look = std::ptrdiff_t(limiter.look());
  const auto hold = std::ptrdiff_t(limiter.hold());
  const float top = limiter.ceiling();
  std::vector<float> need(input.size());
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const float magnitude = std::abs(input[std::size_t(k)]);
    need[std::size_t(k)] = magnitude > top ? top / magnitude : 1.0f;
  }
  std::vector<float> held(input.size(), 1.0f);
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(0, k - hold); j <= std::min(n - 1, k + hold); ++j) {
      held[std::size_t(k)] = std::min(held[std::size_t(k)], need[std::size_t(j)]);
    }
  }
  std::vector<float> out(input.size());
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    double sum = 0;
    for (std::ptrdiff_t j = k - look; j <= k + look; ++j) sum += held[std::size_t(std::clamp<std::ptrdiff_t>(j, 0, n - 1))];
    const float gain = std::min(need[std::size_t(k)], float(sum / double(2 * look + 1)));
    const float limited = input[std::size_t(k)] * gain;
    out[std::size_t(k)] = std::abs(limited) > top ? std::copysign(top, limited) : limited;
  }
  return out;
}

}  // namespace

// Speech-like sound with peaks at the ends, in clusters, alone and across the
// limiter's internal steps of 65,536 samples, and a tone limited throughout,
// come out bit for bit as the definition has it, and without peaks exactly
// as they went in, however cut.
TEST(LimiterTest, TheOutputIsTheDefinitionToTheBit) {
  const double rate = 8000;
  std::vector<float> speech(150000);
  for (std::size_t i = 0; i < speech.size(); ++i) {
    const double t = double(i) / rate;
    speech[i] = float(0.5 * std::sin(2 * std::numbers::pi * 3 * t) *
                      (0.6 * std::sin(2 * std::numbers::pi * 180 * t) + 0.3 * std::sin(2 * std::numbers::pi * 710 * t)));
  }
  auto peaked = speech;
  for (const std::size_t at : {2u, 30u, 5000u, 5300u, 5350u, 9000u, 65500u, 65536u, 65990u, 131072u,
                               131900u, 149990u, 149999u}) {
    peaked[at] = (at % 2 ? -1.0f : 1.0f) * (0.9f + float(at % 7) * 0.4f);
  }
  for (std::size_t i = 40000; i < 40600; ++i) peaked[i] *= 2.5f;
  // A full-scale tone: peaks on every cycle, one stretch limited throughout.
  std::vector<float> tone(30001);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = float(std::sin(2 * std::numbers::pi * 997 * double(i) / rate));
  for (const auto* input : {&speech, &peaked, &tone}) {
    const Limiter reference(-1.5, rate);
    const auto expected = limitedByDefinition(*input, reference);
    if (input == &speech) {
      ASSERT_EQ(expected, speech);
    }
    for (const std::size_t block : {std::size_t(777), std::size_t(65536), input->size()}) {
      Limiter limiter(-1.5, rate);
      EXPECT_EQ(limitAll(limiter, *input, block), expected) << block;
    }
  }
}
