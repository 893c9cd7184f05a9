#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"
#include "Platform/WhisperRuntime/SuppressBlankFilter.hpp"
#include "Platform/WhisperRuntime/SuppressTokensFilter.hpp"
#include "Platform/WhisperRuntime/TimestampRulesFilter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::WhisperRuntime {
namespace {

// A toy vocabulary: text 0-9, end 10, start 11, transcribe 12, translate 13,
// no-timestamps 14, timestamps 15-19.
SpecialTokens toySpecials() {
  SpecialTokens special;
  special.endToken = 10;
  special.specialTokenBegin = 10;
  special.startOfTranscript = 11;
  special.transcribe = 12;
  special.translate = 13;
  special.noTimestamps = 14;
  special.timeTokenBegin = 15;
  return special;
}

std::vector<bool> allowed(const std::vector<float>& logits) {
  std::vector<bool> result;
  for (const float value : logits) result.push_back(std::isfinite(value));
  return result;
}

std::vector<bool> allowedOnly(std::initializer_list<int> tokens) {
  std::vector<bool> result(20, false);
  for (const int token : tokens) result[token] = true;
  return result;
}

TEST(LogitsFilterTest, TimestampRulesKeepTimestampsInPairsAndMonotonic) {
  const struct {
    const char* name;
    std::vector<std::int64_t> tokens;
    std::vector<bool> expected;
  } cases[] = {
      {"the window opens with a timestamp", {11, 12}, allowedOnly({15, 16, 17, 18, 19})},
      // Control tokens other than "<|notimestamps|>" are left to the suppress-tokens filter.
      {"after the opening timestamp: text", {11, 12, 16}, allowedOnly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      // Text is barred, and the three timestamps together outweigh the end token.
      {"after text and one timestamp: close the pair", {11, 12, 16, 3, 17}, allowedOnly({17, 18, 19})},
      {"after a closed pair: no timestamp", {11, 12, 16, 3, 17, 17},
       allowedOnly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
      {"after text: no timestamp at or before the last", {11, 12, 16, 3},
       allowedOnly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19})},
  };
  for (const auto& c : cases) {
    // Text is likelier than all timestamps together, so the last rule stays out of the way.
    std::vector<float> logits(20, 0.0f);
    for (int i = 0; i < 10; ++i) logits[i] = 5.0f;
    TimestampRulesFilter filter(toySpecials(), 2, std::nullopt, false);
    filter.filterLogits(logits, c.tokens);
    EXPECT_EQ(allowed(logits), c.expected) << c.name;
  }
}

TEST(LogitsFilterTest, TimestampRulesForceATimestampWhenTimestampsOutweighText) {
  std::vector<float> logits(20, 0.0f);
  logits[3] = 1.0f;  // the best text token, but five timestamps at 0 weigh more together
  TimestampRulesFilter filter(toySpecials(), 2, std::nullopt, false);
  filter.filterLogits(logits, {11, 12, 16, 3});
  EXPECT_EQ(allowed(logits), allowedOnly({17, 18, 19}));
}

TEST(LogitsFilterTest, TimestampRulesOnAMultilingualModelNeedATaskToken) {
  std::vector<float> logits(20, 0.0f);
  TimestampRulesFilter filter(toySpecials(), 2, std::nullopt, true);
  filter.filterLogits(logits, {11, 5});
  EXPECT_EQ(allowed(logits), std::vector<bool>(20, true));
  filter.filterLogits(logits, {11, 12});
  EXPECT_EQ(allowed(logits), allowedOnly({15, 16, 17, 18, 19}));
}

TEST(LogitsFilterTest, MaximumInitialTimestampLimitsTheFirstOne) {
  std::vector<float> logits(20, 0.0f);
  TimestampRulesFilter filter(toySpecials(), 2, 1, false);
  filter.filterLogits(logits, {11, 12});
  EXPECT_EQ(allowed(logits), allowedOnly({15, 16}));
}

TEST(LogitsFilterTest, SuppressBlankOnlyAtTheFirstSampledPosition) {
  std::vector<float> logits(20, 0.0f);
  SuppressBlankFilter filter(toySpecials(), {3}, 2);
  filter.filterLogits(logits, {11, 12, 4});
  EXPECT_EQ(allowed(logits), std::vector<bool>(20, true));
  filter.filterLogits(logits, {11, 12});
  auto expected = std::vector<bool>(20, true);
  expected[3] = expected[10] = false;
  EXPECT_EQ(allowed(logits), expected);
}

TEST(LogitsFilterTest, SuppressTokensIgnoresIdsOutsideTheLogits) {
  std::vector<float> logits(20, 0.0f);
  SuppressTokensFilter({2, 7, 25, -1}).filterLogits(logits, {});
  auto expected = std::vector<bool>(20, true);
  expected[2] = expected[7] = false;
  EXPECT_EQ(allowed(logits), expected);
}

TEST(GreedyTokenSamplerTest, TakesTheLikeliestTokenAndClosesWithTheEndToken) {
  GreedyTokenSampler sampler(0.0f, 10, 5, 0);
  const std::vector<float> logits{0.0f, 2.0f, 1.0f, -std::numeric_limits<float>::infinity()};
  const auto result = sampler.nextToken({11}, logits, {});
  EXPECT_EQ(result.tokens, (std::vector<std::int64_t>{11, 1}));
  const double expectedLogProbability = 2.0 - std::log(std::exp(0.0) + std::exp(2.0) + std::exp(1.0));
  EXPECT_NEAR(result.logProbabilities.at(0), expectedLogProbability, 1e-6);
  EXPECT_FALSE(result.completed);

  EXPECT_EQ(sampler.finish({11, 1}, {-0.5f}), (SamplingResult{{11, 1, 10}, {-0.5f, 0.0f}, true}));
  EXPECT_EQ(sampler.finish({11, 10}, {-0.5f}), (SamplingResult{{11, 10}, {-0.5f}, true}));
}

TEST(GreedyTokenSamplerTest, AboveZeroDrawsOnlyAmongTheTopK) {
  GreedyTokenSampler sampler(1.0f, 10, 2, 7);
  const std::vector<float> logits{0.0f, 3.0f, 3.0f, 2.9f, 0.0f};
  for (int i = 0; i < 50; ++i) {
    const auto token = sampler.nextToken({}, logits, {}).tokens.back();
    EXPECT_TRUE(token == 1 || token == 2) << token;
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
