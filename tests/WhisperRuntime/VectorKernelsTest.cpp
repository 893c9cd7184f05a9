// The networks' inner loops: the portable build against exact arithmetic,
// each vector build against the portable one (tails, zero weights, masked
// scores, half-precision rows), self-attention against exact arithmetic, and
// a whole decoder step on every build.
#include "Platform/WhisperRuntime/AudioEncoder.hpp"
#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/NetworkLayers.hpp"
#include "Platform/WhisperRuntime/TextDecoder.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// Runs `compute` on the portable build and on each vector build this
// processor has, then sets the fastest back. Returns the portable result and
// the vector builds' results, each with its build's name.
template <class Compute>
auto onEveryBuild(Compute compute) {
  useKernelPath(KernelPath::portable);
  auto portable = compute();
  std::vector<std::pair<std::string, decltype(portable)>> vector;
  for (const auto& [path, name] : {std::pair{KernelPath::avx2, "AVX2"}, std::pair{KernelPath::avx512, "AVX-512"}}) {
    if (useKernelPath(path) == path) vector.emplace_back(name, compute());
  }
  useKernelPath(bestKernelPath());
  return std::make_pair(portable, vector);
}

void expectClose(const std::vector<float>& portable, const std::vector<float>& vector, float relative, const std::string& what) {
  ASSERT_EQ(portable.size(), vector.size()) << what;
  for (std::size_t i = 0; i < portable.size(); ++i) {
    EXPECT_NEAR(vector[i], portable[i], relative * std::max(1.0f, std::abs(portable[i]))) << what << " at " << i;
  }
}

std::vector<float> randomValues(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  std::vector<float> values(count);
  for (float& v : values) v = normal(random);
  return values;
}

TEST(VectorKernelsTest, ExactHalvesAreFoundAndOthersRefused) {
  struct Case {
    float value;
    bool exact;
  };
  const Case cases[] = {{0.0f, true},          {-0.0f, true},           {1.0f, true},
                        {-0.3330078125f, true}, {65504.0f, true},        {std::ldexp(1.0f, -14), true},
                        {std::ldexp(1.0f, -24), true}, {std::ldexp(3.0f, -24), true}, {1.0f + std::ldexp(1.0f, -10), true},
                        {1.0f + std::ldexp(1.0f, -11), false}, {65536.0f, false}, {std::ldexp(1.0f, -25), false},
                        {std::ldexp(3.0f, -25), false},  {0.1f, false},           {infinity, false},
                        {std::numeric_limits<float>::quiet_NaN(), false}};
  for (const auto& [value, exact] : cases) {
    std::uint16_t half = 0;
    ASSERT_EQ(exactHalf(value, half), exact) << value;
    if (!exact) continue;
    float back = 1.0f;
    widen(&half, 1, &back);
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << value;
    EXPECT_EQ(back, value);
  }
}

TEST(VectorKernelsTest, NearestHalfRoundsToEvenAndSaturatesToInfinity) {
  const struct {
    float value;
    std::uint16_t half;
  } cases[] = {
      {1.0f, 0x3c00},
      {-2.0f, 0xc000},
      {1.0f + 0x1p-11f, 0x3c00},      // halfway: stays on the even half
      {1.0f + 3 * 0x1p-11f, 0x3c02},  // halfway: goes up to the even half
      {1.0f + 0x1p-11f + 0x1p-20f, 0x3c01},
      {65504.0f, 0x7bff},
      {65519.0f, 0x7bff},
      {65520.0f, 0x7c00},  // halfway to the next power of two: infinity
      {1e9f, 0x7c00},
      {-infinity, 0xfc00},
      {0x1p-14f, 0x0400},  // the smallest normal
      {0x1p-24f, 0x0001},  // the smallest subnormal
      {0x1p-25f, 0x0000},  // halfway to it: zero is even
      {1.5f * 0x1p-25f, 0x0001},
      {3 * 0x1p-25f, 0x0002},  // halfway between 1 and 2 subnormal steps
      {0x1p-14f - 0x1p-26f, 0x0400},  // the largest subnormal rounds up into the normals
      {-1e-10f, 0x8000},
  };
  for (const auto& c : cases) EXPECT_EQ(nearestHalf(c.value), c.half) << c.value;
  EXPECT_EQ(nearestHalf(std::numeric_limits<float>::quiet_NaN()) & 0x7e00, 0x7e00);
}

TEST(VectorKernelsTest, PortableBuildMatchesExactArithmetic) {
  useKernelPath(KernelPath::portable);
  const std::vector<float> rows{1, 2, 3, 10, 4, 5, 6, 10};  // two rows of three, stride four
  const std::vector<float> x{1, 0.5f, -1};
  std::vector<float> out(2);
  multiplyRows(rows.data(), 4, 2, x.data(), 3, out.data());
  EXPECT_EQ(out, (std::vector<float>{-1.0f, 0.5f}));
  const std::vector<float> weights{0.5f, 2.0f};
  std::vector<float> weighed(3);
  weighRows(rows.data(), 4, 2, weights.data(), 3, weighed.data());
  EXPECT_EQ(weighed, (std::vector<float>{8.5f, 11.0f, 13.5f}));
  std::vector<float> scores{2.0f, -infinity, 1.0f, -200.0f};
  const float sum = exponentiate(scores.data(), 4, 2.0f);
  EXPECT_EQ(scores[1], 0.0f);
  EXPECT_EQ(scores[3], 0.0f);
  EXPECT_FLOAT_EQ(sum, 1.0f + std::exp(-1.0f));
  // Mean 2.5, variance 1.25.
  std::vector<float> row{1, 2, 3, 4};
  const std::vector<float> scale{1, 1, 2, 1}, shift{0, 0, 0, 1};
  layerNorm(row.data(), 4, scale.data(), shift.data(), 0.0);
  const float unit = 1.0f / std::sqrt(1.25f);
  const std::vector<float> normalized{-1.5f * unit, -0.5f * unit, 2 * 0.5f * unit, 1.5f * unit + 1};
  for (std::size_t i = 0; i < row.size(); ++i) EXPECT_NEAR(row[i], normalized[i], 1e-6f) << i;
  useKernelPath(bestKernelPath());
}

TEST(VectorKernelsTest, VectorBuildsAgreeWithThePortableOne) {
  for (const std::int64_t width : {1, 7, 8, 33, 64, 72, 100, 150, 1000, 1280}) {
    const std::int64_t count = 13, stride = width + 3;
    const auto rows = randomValues(count * stride, 1);
    const auto x = randomValues(width, 2);
    std::vector<std::uint16_t> halves(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Values a half holds exactly: a few bits of mantissa.
      const float rounded = std::ldexp(std::round(std::ldexp(rows[i], 6)), -6);
      ASSERT_TRUE(exactHalf(rounded, halves[i]));
    }
    auto weights = randomValues(count, 3);
    weights[4] = 0.0f;
    const auto [portable, vectorBuilds] = onEveryBuild([&] {
      std::vector<float> floats(count), fromHalves(count), weighed(width), weighedHalves(width);
      multiplyRows(rows.data(), stride, count, x.data(), width, floats.data());
      multiplyRows(halves.data(), stride, count, x.data(), width, fromHalves.data());
      weighRows(rows.data(), stride, count, weights.data(), width, weighed.data());
      weighRows(halves.data(), stride, count, weights.data(), width, weighedHalves.data());
      return std::vector<std::vector<float>>{floats, fromHalves, weighed, weighedHalves};
    });
    if (vectorBuilds.empty()) GTEST_SKIP() << "no AVX2, FMA and F16C on this processor";
    for (const auto& [build, vector] : vectorBuilds) {
      for (std::size_t k = 0; k < portable.size(); ++k) {
        expectClose(portable[k], vector[k], 1e-5f * std::sqrt(static_cast<float>(width)),
                    build + ", width " + std::to_string(width));
      }
    }
  }

  std::vector<float> scores(203);
  for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = -100.0f + static_cast<float>(i);
  scores[5] = -infinity;
  std::vector<float> activations(1003);
  for (std::size_t i = 0; i < activations.size(); ++i) activations[i] = -12.0f + 0.024f * static_cast<float>(i);
  // Far from 0 with a small spread: sums in float would lose the variance.
  auto hidden = randomValues(1003, 4);
  for (float& value : hidden) value = 1000.0f + 0.01f * value;
  const auto scale = randomValues(hidden.size(), 5), shift = randomValues(hidden.size(), 6);
  const auto [portable, vectorBuilds] = onEveryBuild([&] {
    auto exponentiated = scores, activated = activations, normalized = hidden;
    const float sum = exponentiate(exponentiated.data(), static_cast<std::int64_t>(exponentiated.size()), 102.0f);
    gelu(activated.data(), static_cast<std::int64_t>(activated.size()));
    layerNorm(normalized.data(), static_cast<std::int64_t>(normalized.size()), scale.data(), shift.data(), 1e-5);
    exponentiated.push_back(sum);
    return std::vector<std::vector<float>>{exponentiated, activated, normalized};
  });
  if (vectorBuilds.empty()) GTEST_SKIP() << "no AVX2, FMA and F16C on this processor";
  for (const auto& [build, vector] : vectorBuilds) {
    EXPECT_EQ(vector[0][5], 0.0f) << build;
    expectClose(portable[0], vector[0], 1e-6f, build + " exp");
    expectClose(portable[1], vector[1], 1e-6f, build + " gelu");
    expectClose(portable[2], vector[2], 1e-5f, build + " layer norm");
  }
}

// Rows are reduced four at a time, and read two runs side by side when
// asked: each row must come out as it does alone, or results would depend
// on how rows are sliced over threads.
TEST(VectorKernelsTest, ARowsProductIsTheSameReadAloneOrBesideAnother) {
  constexpr std::int64_t width = 524, count = 601;  // tails of 8 and of 4 values; an odd count
  const auto values = randomValues(count * width, 4);
  const auto x = randomValues(width, 5);
  std::vector<std::uint16_t> halves(values.size());
  std::transform(values.begin(), values.end(), halves.begin(), nearestHalf);
  const auto [portable, vectorBuilds] = onEveryBuild([&] {
    std::vector<float> floats(count), fromHalves(count), floatsAlone(count), halvesAlone(count);
    multiplyRows(values.data(), width, count, x.data(), width, floats.data());
    multiplyRows(halves.data(), width, count, x.data(), width, fromHalves.data());
    for (std::int64_t r = 0; r < count; ++r) {
      multiplyRows(values.data() + r * width, width, 1, x.data(), width, floatsAlone.data() + r);
      multiplyRows(halves.data() + r * width, width, 1, x.data(), width, halvesAlone.data() + r);
    }
    EXPECT_EQ(floats, floatsAlone);
    EXPECT_EQ(fromHalves, halvesAlone);
    // The first rows beside the last.
    constexpr std::int64_t run = 250;
    std::vector<float> first(run), last(run), firstHalves(run), lastHalves(run);
    multiplyRowsBeside(values.data(), values.data() + (count - run) * width, width, run, x.data(), width, first.data(),
                       last.data());
    multiplyRowsBeside(halves.data(), halves.data() + (count - run) * width, width, run, x.data(), width,
                       firstHalves.data(), lastHalves.data());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), floatsAlone.begin()));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), floatsAlone.end() - run));
    EXPECT_TRUE(std::equal(firstHalves.begin(), firstHalves.end(), halvesAlone.begin()));
    EXPECT_TRUE(std::equal(lastHalves.begin(), lastHalves.end(), halvesAlone.end() - run));
    return floats;
  });
  for (const auto& [build, vector] : vectorBuilds) expectClose(portable, vector, 1e-4f, build);
}

// Softmax attention worked out in double precision, one head at a time.
std::vector<float> exactAttention(const std::vector<float>& q, const std::vector<float>& k, const std::vector<float>& v,
                                  std::int64_t queryRows, std::int64_t keyRows, std::int64_t dim, std::int64_t heads) {
  const std::int64_t headDim = dim / heads;
  std::vector<float> out(queryRows * dim);
  for (std::int64_t h = 0; h < heads; ++h) {
    for (std::int64_t r = 0; r < queryRows; ++r) {
      std::vector<double> weights(keyRows);
      for (std::int64_t j = 0; j < keyRows; ++j) {
        double dot = 0;
        for (std::int64_t c = h * headDim; c < (h + 1) * headDim; ++c) dot += double(q[r * dim + c]) * k[j * dim + c];
        weights[j] = dot / std::sqrt(double(headDim));
      }
      const double top = *std::max_element(weights.begin(), weights.end());
      double total = 0;
      for (double& w : weights) total += (w = std::exp(w - top));
      for (std::int64_t c = h * headDim; c < (h + 1) * headDim; ++c) {
        double sum = 0;
        for (std::int64_t j = 0; j < keyRows; ++j) sum += weights[j] * v[j * dim + c];
        out[r * dim + c] = static_cast<float>(sum / total);
      }
    }
  }
  return out;
}

TEST(VectorKernelsTest, SelfAttentionIsExactOnEveryBuildAndThreadCount) {
  // Query and key counts off the kernels' tiles, and heads narrower than,
  // as wide as and wider than a vector: every tail of the tiles is used.
  const struct {
    std::int64_t queryRows, keyRows, dim, heads;
  } shapes[] = {{1, 1, 4, 1}, {7, 5, 8, 1}, {50, 70, 48, 2}, {100, 130, 128, 2}, {61, 200, 200, 2}};
  const int previousThreads = openblas_get_num_threads();
  for (const auto& [queryRows, keyRows, dim, heads] : shapes) {
    const auto q = randomValues(queryRows * dim, 4), k = randomValues(keyRows * dim, 5), v = randomValues(keyRows * dim, 6);
    const auto exact = exactAttention(q, k, v, queryRows, keyRows, dim, heads);
    for (const int threads : {1, 4}) {
      openblas_set_num_threads(threads);
      const auto [portable, vectorBuilds] = onEveryBuild([&] {
        std::vector<float> out(queryRows * dim, -1.0f);
        attend(q.data(), k.data(), v.data(), queryRows, keyRows, dim, heads, out.data());
        return out;
      });
      const std::string shape = std::to_string(queryRows) + "x" + std::to_string(keyRows) + "x" + std::to_string(dim) +
                                " on " + std::to_string(threads) + " threads";
      expectClose(exact, portable, 1e-5f, "portable " + shape);
      for (const auto& [build, vector] : vectorBuilds) expectClose(exact, vector, 1e-5f, build + " " + shape);
    }
  }
  openblas_set_num_threads(previousThreads);
}

TEST(VectorKernelsTest, ADecoderStepOnHalfWeightsIsTheSameOnEveryBuild) {
  const auto folder = testing::fixtureFolder() / "half80";
  const auto config = WhisperConfig::load(folder);
  const Safetensors::SafetensorsFile weights(folder / "model.safetensors");
  const AudioEncoder encoder(config, weights);
  const TextDecoder decoder(config, weights);
  // Half-precision matrices stay half; float32 ones stay float32.
  EXPECT_LT(decoder.weightBytes(), 3 * decoder.weightCount());
  const auto floatFolder = testing::fixtureFolder() / "float128";
  const TextDecoder floatDecoder(WhisperConfig::load(floatFolder), Safetensors::SafetensorsFile(floatFolder / "model.safetensors"));
  EXPECT_EQ(floatDecoder.weightBytes(), 4 * floatDecoder.weightCount());
  const std::int64_t floatWidth = floatDecoder.config().dModel;
  const auto floatWindow = floatDecoder.encodeWindow({2, floatWidth, std::vector<float>(2 * floatWidth, 0.5f)});
  EXPECT_TRUE(floatWindow.crossKeys.halves.empty());
  EXPECT_EQ(floatWindow.crossValues.floats.size(), floatWindow.crossValues.size());
  const auto mel = MelSpectrogram(config.numMelBins).compute(testing::testSignal());
  const auto [portableEncoded, vectorEncoded] = onEveryBuild([&] { return encoder.encode(mel).values; });
  if (vectorEncoded.empty()) GTEST_SKIP() << "no AVX2, FMA and F16C on this processor";
  for (const auto& [build, encoded] : vectorEncoded) expectClose(portableEncoded, encoded, 1e-5f, build + " encoder output");

  // Both builds decode one window: its keys and values are rounded to half
  // precision, where an encoder output a rounding step apart could land on
  // the neighbouring half.
  const auto window = decoder.encodeWindow(encoder.encode(mel));
  EXPECT_EQ(window.crossKeys.halves.size(), window.crossKeys.size());
  const auto positions = static_cast<std::size_t>(config.kvCacheLength());
  const auto [portable, vectorBuilds] = onEveryBuild([&] {
    std::vector<float> updateMask(positions, 0.0f), paddingMask(positions, -10000.0f);
    updateMask[0] = 1.0f;
    paddingMask[0] = 0.0f;
    const auto step = decoder.predict(50, 0, decoder.emptyCache(), updateMask, window, paddingMask);
    return std::vector<std::vector<float>>{step.logits, step.alignmentWeights};
  });
  for (const auto& [build, vector] : vectorBuilds) {
    expectClose(portable[0], vector[0], 1e-5f, build + " logits");
    expectClose(portable[1], vector[1], 1e-6f, build + " alignment weights");
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
