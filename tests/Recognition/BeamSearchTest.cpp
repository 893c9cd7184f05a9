#include "Recognition/BeamSearch.hpp"
#include "Recognition/ReplayTokenSampler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolva::Recognition {
namespace {

using BeamSearch::Candidate;

TEST(BeamSearchTest, LogSoftmax) {
  const auto values = BeamSearch::logSoftmax(std::vector<float>{1, 2, 3});
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], -2.4076f, 1e-4);
  EXPECT_NEAR(values[1], -1.4076f, 1e-4);
  EXPECT_NEAR(values[2], -0.4076f, 1e-4);

  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<float> withInfinity{1, infinity, 3};
  EXPECT_EQ(BeamSearch::logSoftmax(withInfinity), withInfinity);
  EXPECT_TRUE(BeamSearch::logSoftmax(std::vector<float>{}).empty());
}

TEST(BeamSearchTest, TopKPrefersLowerIndexesAmongEqualValues) {
  using Entries = std::vector<std::pair<std::int64_t, float>>;
  const std::vector<float> values{0.1f, 0.5f, 0.5f, 0.3f};
  EXPECT_EQ(BeamSearch::topK(2, values), (Entries{{1, 0.5f}, {2, 0.5f}}));
  EXPECT_EQ(BeamSearch::topK(3, values), (Entries{{1, 0.5f}, {2, 0.5f}, {3, 0.3f}}));
  EXPECT_EQ(BeamSearch::topK(1, std::vector<float>{0.2f, 0.2f}), (Entries{{0, 0.2f}}));
  EXPECT_EQ(BeamSearch::topK(6, values).size(), 4u);
}

TEST(BeamSearchTest, SelectStopsOnceTheBeamIsFull) {
  const std::int64_t end = 99;
  const std::vector<Candidate> candidates{
      {0, 5, -0.5f, -0.5f}, {0, end, -0.1f, -0.1f}, {1, 6, -0.7f, -0.7f}, {1, 7, -0.7f, -0.7f}, {1, end, -0.9f, -0.9f}};
  const auto selection = BeamSearch::select(candidates, 2, end);
  // The ended candidate ranked first is kept apart; the end token below the
  // second continuing candidate is never reached.
  EXPECT_EQ(selection.ended, (std::vector<Candidate>{candidates[1]}));
  EXPECT_EQ(selection.continuing, (std::vector<Candidate>{candidates[0], candidates[2]}));
}

TEST(ReplayTokenSamplerTest, AnswersThePromptThenTheChosenTokensThenTheEnd) {
  const std::int64_t end = 50;
  ReplayTokenSampler sampler(4, BeamResult{7, {11, 12}, {-0.25f, -0.5f}}, end);
  std::vector<std::int64_t> tokens{1};
  std::vector<float> logProbabilities;
  const struct {
    std::int64_t token;
    float logProbability;
    bool completed;
  } expected[] = {{7, 0, false}, {7, 0, false}, {7, 0, false}, {11, -0.25f, false}, {12, -0.5f, false}, {end, 0, true}, {end, 0, true}};
  for (const auto& step : expected) {
    const auto answer = sampler.nextToken(tokens, {}, logProbabilities);
    EXPECT_EQ(answer.tokens.size(), tokens.size() + 1);
    EXPECT_EQ(answer.tokens.back(), step.token) << "call " << sampler.calls() - 1;
    EXPECT_EQ(answer.logProbabilities.back(), step.logProbability);
    EXPECT_EQ(answer.completed, step.completed);
  }
}

TEST(ReplayTokenSamplerTest, FinishClosesWithTheEndToken) {
  const std::int64_t end = 50;
  ReplayTokenSampler ended(1, BeamResult{1, {11, end}, {-0.25f, -0.75f}}, end);
  EXPECT_EQ(ended.finish({1, 11}, {-0.25f}), (WhisperRuntime::SamplingResult{{1, 11, end}, {-0.25f, -0.75f}, true}));
  EXPECT_EQ(ended.finish({1, 11, end}, {-0.25f, -0.75f}), (WhisperRuntime::SamplingResult{{1, 11, end}, {-0.25f, -0.75f}, true}));
  ReplayTokenSampler cut(1, BeamResult{1, {11, 12}, {-0.25f, -0.75f}}, end);
  EXPECT_EQ(cut.finish({1, 11, 12}, {-0.25f, -0.75f}), (WhisperRuntime::SamplingResult{{1, 11, 12, end}, {-0.25f, -0.75f, 0}, true}));
}

}  // namespace
}  // namespace tolva::Recognition
