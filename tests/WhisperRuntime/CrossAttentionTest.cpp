// A decoder position's attention over the window's frames against a plain
// softmax over all frames, on one thread and on several, and over keys and
// values held in half precision.
#include "Platform/WhisperRuntime/CrossAttention.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

std::vector<std::int64_t> everyHead(std::int64_t heads) {
  std::vector<std::int64_t> listed(heads);
  std::iota(listed.begin(), listed.end(), 0);
  return listed;
}

struct Attention {
  std::vector<float> weights, sums;
};

// Plain softmax over all frames in double precision.
Attention reference(const std::vector<float>& keys, const std::vector<float>& values, const std::vector<float>& query,
                    std::int64_t heads, std::int64_t frames, std::int64_t headDim) {
  Attention expected{std::vector<float>(heads * frames), std::vector<float>(heads * headDim)};
  for (std::int64_t h = 0; h < heads; ++h) {
    std::vector<double> w(frames, 0.0), sum(headDim, 0.0);
    for (std::int64_t f = 0; f < frames; ++f) {
      for (std::int64_t i = 0; i < headDim; ++i) w[f] += double{keys[(h * frames + f) * headDim + i]} * query[h * headDim + i];
    }
    const double top = *std::max_element(w.begin(), w.end());
    double total = 0;
    for (double& v : w) total += v = std::exp(v - top);
    for (std::int64_t f = 0; f < frames; ++f) {
      w[f] /= total;
      expected.weights[h * frames + f] = static_cast<float>(w[f]);
      for (std::int64_t i = 0; i < headDim; ++i) sum[i] += w[f] * values[(h * frames + f) * headDim + i];
    }
    for (std::int64_t i = 0; i < headDim; ++i) expected.sums[h * headDim + i] = static_cast<float>(sum[i]);
  }
  return expected;
}

TEST(CrossAttentionTest, MatchesOneSoftmaxOverAllFramesOnAnyThreadCount) {
  const struct {
    std::int64_t heads, frames;
  } cases[] = {
      {20, 1499},  // frames not a multiple of the chunks a head is cut into; enough work for several threads
      {2, 3},      // fewer frames than chunks
  };
  constexpr std::int64_t headDim = 64;
  for (const auto& c : cases) {
    // Named copies rather than a structured binding: clang 14 lets no lambda capture a binding.
    const std::int64_t heads = c.heads, frames = c.frames;
    std::mt19937 random(11);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::vector<float> keys(heads * frames * headDim), values(keys.size()), query(heads * headDim);
    for (auto* buffer : {&keys, &values, &query}) {
      for (float& v : *buffer) v = normal(random);
    }
    // Scores spread wide enough that the chunks' largest scores differ.
    for (std::int64_t f = 0; f < frames; ++f) keys[((heads - 1) * frames + f) * headDim] += 0.01f * static_cast<float>(f);
    const auto expected = reference(keys, values, query, heads, frames, headDim);

    const int previous = openblas_get_num_threads();
    auto attendOn = [&](int threads) {
      openblas_set_num_threads(threads);
      Attention attention{std::vector<float>(heads * frames), std::vector<float>(heads * headDim)};
      attendToFrames(keys.data(), values.data(), query.data(), heads, frames, headDim, everyHead(heads),
                     attention.weights.data(), attention.sums.data());
      return attention;
    };
    const auto single = attendOn(1);
    // A few times over, so the pool's workers are awake and take parts.
    std::vector<Attention> onSeveral;
    for (int run = 0; run < 3; ++run) onSeveral.push_back(attendOn(4));
    openblas_set_num_threads(previous);

    const std::string name = std::to_string(heads) + " heads, " + std::to_string(frames) + " frames: ";
    for (std::size_t i = 0; i < single.weights.size(); ++i) {
      ASSERT_NEAR(single.weights[i], expected.weights[i], 1e-6) << name << "weight " << i;
    }
    for (std::size_t i = 0; i < single.sums.size(); ++i) ASSERT_NEAR(single.sums[i], expected.sums[i], 1e-5) << name << "sum " << i;
    for (const Attention& several : onSeveral) {
      EXPECT_EQ(several.weights, single.weights) << name;
      EXPECT_EQ(several.sums, single.sums) << name;
    }

    // Only the listed heads' weights, in the listed order.
    const std::vector<std::int64_t> listed{heads - 1, 0};
    std::vector<float> listedWeights(listed.size() * frames, -1.0f), sums(heads * headDim);
    attendToFrames(keys.data(), values.data(), query.data(), heads, frames, headDim, listed, listedWeights.data(), sums.data());
    EXPECT_EQ(sums, single.sums) << name;
    for (std::size_t k = 0; k < listed.size(); ++k) {
      EXPECT_TRUE(std::equal(listedWeights.begin() + k * frames, listedWeights.begin() + (k + 1) * frames,
                             single.weights.begin() + listed[k] * frames))
          << name << "listed head " << listed[k];
    }
  }
}

TEST(CrossAttentionTest, HalfPrecisionKeysAndValuesAttendAsTheirFloatValues) {
  constexpr std::int64_t heads = 3, frames = 101, headDim = 64;
  std::mt19937 random(5);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  std::vector<std::uint16_t> keyHalves(heads * frames * headDim), valueHalves(keyHalves.size());
  std::vector<float> keys(keyHalves.size()), values(keyHalves.size()), query(heads * headDim);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keyHalves[i] = nearestHalf(normal(random));
    valueHalves[i] = nearestHalf(normal(random));
  }
  widen(keyHalves.data(), static_cast<std::int64_t>(keyHalves.size()), keys.data());
  widen(valueHalves.data(), static_cast<std::int64_t>(valueHalves.size()), values.data());
  for (float& v : query) v = normal(random);

  Attention fromFloats{std::vector<float>(heads * frames), std::vector<float>(heads * headDim)}, fromHalves = fromFloats;
  attendToFrames(keys.data(), values.data(), query.data(), heads, frames, headDim, everyHead(heads),
                 fromFloats.weights.data(), fromFloats.sums.data());
  attendToFrames(keyHalves.data(), valueHalves.data(), query.data(), heads, frames, headDim, everyHead(heads),
                 fromHalves.weights.data(), fromHalves.sums.data());
  EXPECT_EQ(fromHalves.weights, fromFloats.weights);
  EXPECT_EQ(fromHalves.sums, fromFloats.sums);
}

}  // namespace
}  // namespace tolva::WhisperRuntime
