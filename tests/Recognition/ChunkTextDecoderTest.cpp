#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Recognition/ChunkTextDecoder.hpp"
#include "Recognition/ScriptedTextDecoder.hpp"
#include "Recognition/TermBiasFilter.hpp"

#include <gtest/gtest.h>

namespace tolva::Recognition {
namespace {

using testing::distribution;
using WhisperRuntime::FallbackVerdict;

constexpr std::int64_t sot = 273, end = 272, english = 274;

class ChunkTextDecoderTest : public ::testing::Test {
 protected:
  // The no-speech step's logits: "<|nospeech|>" at `noSpeech`, a text token at the rest.
  void makeDecoder(std::int64_t beamSize, double noSpeech = 0.1) {
    const auto noSpeechToken = testing::fixtureTokenizer().specialTokens().noSpeech;
    inner = std::make_shared<testing::ScriptedTextDecoder>([=](const std::vector<std::int64_t>& history) {
      if (history == std::vector<std::int64_t>{sot}) return distribution({{noSpeechToken, noSpeech}, {10, 1 - noSpeech}});
      return distribution({{end, 1.0}});
    });
    decoder = std::make_shared<ChunkTextDecoder>(inner, beamSize);
  }

  WhisperRuntime::DecodingResult decode(std::vector<std::int64_t> prompt, WhisperRuntime::TokenSampling& sampler,
                                        const WhisperRuntime::DecodingOptions& options = {}) {
    auto inputs = inner->prepareDecoderInputs(prompt);
    return decoder->decodeText({}, inputs, sampler, options);
  }

  std::shared_ptr<testing::ScriptedTextDecoder> inner;
  std::shared_ptr<ChunkTextDecoder> decoder;
  WhisperRuntime::GreedyTokenSampler greedy{0.0f, end, 5, 0};
};

TEST_F(ChunkTextDecoderTest, TheBeamPathTakesOnlyGreedyFirstAttempts) {
  WhisperRuntime::GreedyTokenSampler warmer(0.2f, end, 5, 0);
  struct OtherSampler final : WhisperRuntime::TokenSampling {
    WhisperRuntime::SamplingResult nextToken(const std::vector<std::int64_t>& tokens, std::span<const float>,
                                             const std::vector<float>& logProbabilities) override {
      return {tokens, logProbabilities, true};
    }
    WhisperRuntime::SamplingResult finish(const std::vector<std::int64_t>& tokens, const std::vector<float>& logProbabilities) override {
      return {tokens, logProbabilities, true};
    }
  } other;
  const struct {
    std::int64_t beamSize;
    WhisperRuntime::TokenSampling* sampler;
    bool replayed;
  } cases[] = {{1, &greedy, false}, {0, &greedy, false}, {2, &greedy, true}, {2, &warmer, false}, {2, &other, false}};
  for (const auto& c : cases) {
    makeDecoder(c.beamSize);
    decode({sot, english}, *c.sampler);
    EXPECT_EQ(inner->decodedWithReplay, c.replayed) << "beam " << c.beamSize;
  }
  EXPECT_EQ(ChunkTextDecoder(inner, 0).beamSize(), 1);
}

TEST_F(ChunkTextDecoderTest, TimestampRulesAreAddedForTheWindowWhenThePromptNamesNoTask) {
  makeDecoder(1);
  const auto transcribe = inner->tokenizer()->specialTokens().transcribe;
  const auto installed = std::make_shared<TermBiasFilter>(TermBias::make({{5}}, {}, TermBiasStrength::standard()));
  WhisperRuntime::DecodingOptions withoutTimestamps;
  withoutTimestamps.withoutTimestamps = true;
  const struct {
    const char* name;
    std::vector<std::int64_t> prompt;
    bool multilingual;
    WhisperRuntime::DecodingOptions options;
    std::size_t filters;
  } cases[] = {
      {"task named", {sot, english, transcribe}, true, {}, 1},
      {"no task", {sot, english}, true, {}, 2},
      {"task after the first three", {1, 2, 3, sot, english, transcribe}, true, {}, 2},
      {"English-only model", {sot}, false, {}, 1},
      {"timestamps off", {sot, english}, true, withoutTimestamps, 1},
  };
  for (const auto& c : cases) {
    inner->multilingual = c.multilingual;
    inner->setLogitsFilters({installed});
    decode(c.prompt, greedy, c.options);
    EXPECT_EQ(inner->filtersDuringDecoding, c.filters) << c.name;
    ASSERT_EQ(inner->logitsFilters().size(), 1u) << c.name;
    EXPECT_EQ(inner->logitsFilters()[0], installed) << c.name;
  }

  inner->failDecoding = true;
  EXPECT_THROW(decode({sot, english}, greedy), std::runtime_error);
  ASSERT_EQ(inner->logitsFilters().size(), 1u);
  EXPECT_EQ(inner->logitsFilters()[0], installed);
}

TEST_F(ChunkTextDecoderTest, TheVerdictIsJudgedWithTheDecodersOwnNoSpeechProbability) {
  const struct {
    float compressionRatio;
    float averageLogProbability;
    double noSpeech;
    std::optional<FallbackVerdict> runtimeVerdict;
    std::optional<FallbackVerdict> expected;
  } cases[] = {
      {3.0f, -1.5f, 0.7, std::nullopt, FallbackVerdict{false, "silence"}},
      {3.0f, -1.5f, 0.5, std::nullopt, FallbackVerdict{true, "logProbThreshold"}},
      {3.0f, -0.5f, 0.7, std::nullopt, FallbackVerdict{true, "compressionRatioThreshold"}},
      {1.0f, -0.5f, 0.7, FallbackVerdict{true, "firstTokenLogProbThreshold"}, FallbackVerdict{true, "firstTokenLogProbThreshold"}},
      {1.0f, -0.5f, 0.1, FallbackVerdict{true, "logProbThreshold"}, std::nullopt},
  };
  for (const auto& c : cases) {
    makeDecoder(1, c.noSpeech);
    inner->nextResult.compressionRatio = c.compressionRatio;
    inner->nextResult.averageLogProbability = c.averageLogProbability;
    inner->nextResult.noSpeechProbability = 0.99f;  // the runtime's own figure is replaced
    inner->nextResult.fallback = c.runtimeVerdict;
    const auto result = decode({sot, english}, greedy);
    EXPECT_NEAR(result.noSpeechProbability, c.noSpeech, 1e-6);
    EXPECT_EQ(result.fallback, c.expected) << c.compressionRatio << " " << c.averageLogProbability << " " << c.noSpeech;
  }
}

TEST_F(ChunkTextDecoderTest, ANoSpeechTokenOutsideTheLogitsGivesZero) {
  inner = std::make_shared<testing::ScriptedTextDecoder>([](const std::vector<std::int64_t>&) { return std::vector<float>(10, 0.0f); });
  decoder = std::make_shared<ChunkTextDecoder>(inner, 1);
  EXPECT_EQ(decoder->noSpeechProbability({}, *inner->tokenizer()), 0.0f);
}

TEST_F(ChunkTextDecoderTest, NoTokenizerNoDecoding) {
  makeDecoder(1);
  inner->setTokenizer(nullptr);
  try {
    decode({sot}, greedy);
    ADD_FAILURE() << "decoded without a tokenizer";
  } catch (const WhisperRuntime::WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntime::WhisperRuntimeError::Kind::tokenizerUnavailable);
  }
}

}  // namespace
}  // namespace tolva::Recognition
