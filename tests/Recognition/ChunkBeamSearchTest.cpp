#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Recognition/ChunkTextDecoder.hpp"
#include "Recognition/ScriptedTextDecoder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::Recognition {
namespace {

using testing::distribution;
using History = std::vector<std::int64_t>;

constexpr std::int64_t sot = 273, end = 272;  // the fixture vocabulary's start and end tokens

struct Search {
  std::shared_ptr<testing::ScriptedTextDecoder> inner;
  ChunkTextDecoder decoder;

  Search(std::map<History, std::map<std::int64_t, double>> script, std::int64_t width)
      : inner(std::make_shared<testing::ScriptedTextDecoder>([script](const History& history) {
          const auto entry = script.find(history);
          return distribution(entry != script.end() ? entry->second : std::map<std::int64_t, double>{{end, 1.0}});
        })),
        decoder(inner, width) {}

  BeamResult run(History prompt, std::int64_t sampleLength) {
    WhisperRuntime::DecodingOptions options;
    options.withoutTimestamps = true;
    options.sampleLength = sampleLength;
    return decoder.beamSearch({}, std::move(prompt), options, *inner->tokenizer(), {});
  }
};

float ln(double p) { return static_cast<float>(std::log(p)); }

void expectResult(const BeamResult& result, const BeamResult& expected) {
  EXPECT_EQ(result.lastPromptToken, expected.lastPromptToken);
  EXPECT_EQ(result.tokens, expected.tokens);
  ASSERT_EQ(result.logProbabilities.size(), expected.logProbabilities.size());
  for (std::size_t i = 0; i < expected.logProbabilities.size(); ++i) {
    EXPECT_NEAR(result.logProbabilities[i], expected.logProbabilities[i], 1e-5) << i;
  }
}

TEST(ChunkBeamSearchTest, TheBestAverageWinsOverTheGreedyPath) {
  // Greedy would take 10 and end at once (-1.204 over 2 tokens, -0.602 each);
  // the beam keeps 11 alive and finds 11, 12, end (-1.532 over 3, -0.511 each).
  Search search({{{sot}, {{10, 0.5}, {11, 0.3}, {end, 0.2}}},
                 {{sot, 10}, {{end, 0.6}, {12, 0.3}, {13, 0.1}}},
                 {{sot, 11}, {{12, 0.9}, {end, 0.05}, {14, 0.05}}},
                 {{sot, 11, 12}, {{end, 0.8}, {15, 0.1}, {16, 0.1}}},
                 {{sot, 10, 12}, {{end, 0.5}, {17, 0.3}, {18, 0.2}}}},
                2);
  expectResult(search.run({sot}, 10), BeamResult{sot, {11, 12, end}, {ln(0.3), ln(0.9), ln(0.8)}});
  // Two hypotheses alive per step, one step per position: 1 + 2 + 2.
  EXPECT_EQ(search.inner->predictions, 5);
}

TEST(ChunkBeamSearchTest, ASecondContinuationOfOneParentGetsACopyOfItsCache) {
  // Both survivors of the second step extend [sot, 10]; the third step's
  // logits are right only when each sees that history.
  Search search({{{sot}, {{10, 0.6}, {11, 0.3}, {12, 0.1}}},
                 {{sot, 10}, {{20, 0.5}, {21, 0.4}, {end, 0.1}}},
                 {{sot, 11}, {{22, 0.5}, {23, 0.3}, {24, 0.2}}},
                 {{sot, 10, 20}, {{end, 0.1}, {33, 0.6}, {34, 0.3}}},
                 {{sot, 10, 21}, {{end, 0.99}, {31, 0.005}, {32, 0.005}}}},
                2);
  expectResult(search.run({sot}, 3), BeamResult{sot, {10, 21, end}, {ln(0.6), ln(0.4), ln(0.99)}});
}

TEST(ChunkBeamSearchTest, WithoutAnEndTheLiveHypothesesAreComparedAtTheLimit) {
  Search search({{{sot}, {{10, 0.6}, {11, 0.3}, {12, 0.1}}},
                 {{sot, 10}, {{20, 0.5}, {21, 0.4}, {end, 0.1}}},
                 {{sot, 11}, {{22, 0.5}, {23, 0.3}, {24, 0.2}}}},
                2);
  expectResult(search.run({sot}, 2), BeamResult{sot, {10, 20}, {ln(0.6), ln(0.5)}});
}

TEST(ChunkBeamSearchTest, ALongerPromptIsFedBeforeTheSearch) {
  // The prompt's tokens reach the cache: the first search step sees all three.
  const History prompt{sot, 280, 1632};
  Search search({{{sot, 280, 1632}, {{40, 0.7}, {end, 0.2}, {41, 0.1}}}, {{sot, 280, 1632, 40}, {{end, 0.9}, {42, 0.1}}}}, 3);
  expectResult(search.run(prompt, 5), BeamResult{1632, {40, end}, {ln(0.7), ln(0.9)}});
}

TEST(ChunkBeamSearchTest, APromptEndingInATimestampTakesTheBestTimestampAfterIt) {
  const std::int64_t timestamp = testing::fixtureTokenizer().specialTokens().timeTokenBegin;
  const struct {
    std::map<std::int64_t, double> afterLanguage;
    std::int64_t lastPromptToken;
    History tokens;
  } cases[] = {{{{timestamp + 7, 0.9}, {10, 0.1}}, timestamp + 7, {41, end}},
               {{{10, 0.9}, {timestamp + 7, 0.1}}, timestamp + 5, {end}}};
  for (const auto& c : cases) {
    // Only the replaced prompt leads on to 41: the search goes on from the prompt it used.
    Search search({{{sot, 280}, c.afterLanguage}, {{sot, 280, timestamp + 7}, {{41, 0.8}, {42, 0.1}, {43, 0.1}}}}, 2);
    const auto result = search.run({sot, 280, timestamp + 5}, 5);
    EXPECT_EQ(result.lastPromptToken, c.lastPromptToken);
    EXPECT_EQ(result.tokens, c.tokens);
  }
}

TEST(ChunkBeamSearchTest, AnEmptyPromptIsRefused) {
  Search search({}, 2);
  try {
    search.run({}, 5);
    ADD_FAILURE() << "an empty prompt was searched";
  } catch (const WhisperRuntime::WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntime::WhisperRuntimeError::Kind::decoderInputPreparation);
    EXPECT_STREQ(error.what(), "Initial prompt must not be empty");
  }
}

}  // namespace
}  // namespace tolva::Recognition
