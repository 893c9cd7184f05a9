// A decoder position's attention over the window's frames against a plain
// softmax over all frames, on one thread and on several.
#include "Platform/WhisperRuntime/CrossAttention.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

TEST(CrossAttentionTest, MatchesOneSoftmaxOverAllFramesOnAnyThreadCount) {
  // Frames not a multiple of the chunks a head is cut into; scores spread wide
  // enough that the chunks' largest scores differ.
  constexpr std::int64_t heads = 20, frames = 1499, headDim = 64;
  std::mt19937 random(11);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  std::vector<float> keys(heads * frames * headDim), values(keys.size()), query(heads * headDim);
  for (auto* buffer : {&keys, &values, &query}) {
    for (float& v : *buffer) v = normal(random);
  }
  for (std::int64_t f = 0; f < frames; ++f) keys[(2 * frames + f) * headDim] += 0.01f * static_cast<float>(f);

  std::vector<double> expectedWeights(heads * frames), expectedSums(heads * headDim, 0.0);
  for (std::int64_t h = 0; h < heads; ++h) {
    double* w = expectedWeights.data() + h * frames;
    for (std::int64_t f = 0; f < frames; ++f) {
      for (std::int64_t i = 0; i < headDim; ++i) w[f] += double{keys[(h * frames + f) * headDim + i]} * query[h * headDim + i];
    }
    const double top = *std::max_element(w, w + frames);
    double total = 0;
    for (std::int64_t f = 0; f < frames; ++f) total += w[f] = std::exp(w[f] - top);
    for (std::int64_t f = 0; f < frames; ++f) {
      w[f] /= total;
      for (std::int64_t i = 0; i < headDim; ++i) expectedSums[h * headDim + i] += w[f] * values[(h * frames + f) * headDim + i];
    }
  }

  const int previous = openblas_get_num_threads();
  auto attendOn = [&](int threads) {
    openblas_set_num_threads(threads);
    std::vector<float> weights(heads * frames), sums(heads * headDim);
    attendToFrames(keys.data(), values.data(), query.data(), heads, frames, headDim, weights.data(), sums.data());
    return std::pair{weights, sums};
  };
  const auto [weights, sums] = attendOn(1);
  // A few times over, so the pool's workers are awake and take parts.
  std::vector<std::pair<std::vector<float>, std::vector<float>>> onSeveral;
  for (int run = 0; run < 3; ++run) onSeveral.push_back(attendOn(4));
  openblas_set_num_threads(previous);

  for (std::size_t i = 0; i < weights.size(); ++i) ASSERT_NEAR(weights[i], expectedWeights[i], 1e-6) << "weight " << i;
  for (std::size_t i = 0; i < sums.size(); ++i) ASSERT_NEAR(sums[i], expectedSums[i], 1e-5) << "sum " << i;
  for (const auto& [severalWeights, severalSums] : onSeveral) {
    EXPECT_EQ(severalWeights, weights);
    EXPECT_EQ(severalSums, sums);
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
