// Whole transcriptions on the small checkpoint: the random weights say
// nothing sensible, so the tests hold the runtime to its structure.
#include "Platform/WhisperRuntime/LanguageTable.hpp"
#include "Platform/WhisperRuntime/WhisperPipeline.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;

WhisperPipelineConfig fixtureConfig() {
  return WhisperPipelineConfig{testing::fixtureFolder() / "half80", testing::fixtureFolder(), nullptr, {}, nullptr};
}

DecodingOptions quickOptions() {
  DecodingOptions options;
  options.language = "en";
  options.sampleLength = 16;
  options.temperatureFallbackCount = 1;
  options.wordTimestamps = true;
  return options;
}

Kind failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const WhisperRuntimeError& error) {
    return error.kind;
  }
  ADD_FAILURE() << "no failure";
  return Kind::decodingFailed;
}

TEST(WhisperPipelineTest, TranscribesIntoTimedSegmentsAndWords) {
  WhisperPipeline pipeline(fixtureConfig());
  pipeline.loadModels();
  const auto samples = testing::testSignal();
  const auto results = pipeline.transcribe(samples, quickOptions());

  ASSERT_EQ(results.size(), 1u);
  const auto& result = results[0];
  EXPECT_EQ(result.language, "en");
  EXPECT_GE(result.timings.melRuns, 1);
  EXPECT_EQ(result.timings.encoderRuns, result.timings.melRuns);
  EXPECT_GT(result.timings.decodingLoopIterations, 0);
  ASSERT_FALSE(result.segments.empty());
  std::size_t wordCount = 0;
  std::string text;
  float previousStart = 0;
  for (const auto& segment : result.segments) {
    text += segment.text;
    EXPECT_LE(segment.start, segment.end);
    EXPECT_GE(segment.start, previousStart);
    EXPECT_LT(segment.seek, static_cast<std::int64_t>(samples.size()));
    previousStart = segment.start;
    ASSERT_TRUE(segment.words.has_value());
    wordCount += segment.words->size();
    for (const auto& word : *segment.words) {
      EXPECT_LE(word.start, word.end) << word.word;
      EXPECT_GE(word.start, static_cast<float>(segment.seek) / 16000.0f) << word.word;
    }
  }
  EXPECT_EQ(result.text, text);
  EXPECT_GT(wordCount, 0u);
}

TEST(WhisperPipelineTest, NoSamplesGiveOneEmptyResult) {
  WhisperPipeline pipeline(fixtureConfig());
  pipeline.loadModels();
  const auto results = pipeline.transcribe({}, quickOptions());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].segments.empty());
  EXPECT_EQ(results[0].text, "");
  EXPECT_EQ(results[0].timings.melRuns, 0);
}

TEST(WhisperPipelineTest, DetectsTheLanguageWhenNoneIsGiven) {
  WhisperPipeline pipeline(fixtureConfig());
  pipeline.loadModels();
  auto options = quickOptions();
  options.language.reset();
  options.wordTimestamps = false;
  const auto result = pipeline.transcribe(testing::testSignal(), options).at(0);
  EXPECT_EQ(whisperLanguageCode(result.language), result.language);
}

TEST(WhisperPipelineTest, RefusesWorkWithoutModelsOrWithAnUnknownLanguage) {
  WhisperPipeline pipeline(fixtureConfig());
  EXPECT_EQ(failureOf([&] { pipeline.transcribe(testing::testSignal(), quickOptions()); }), Kind::modelNotLoaded);
  pipeline.loadModels();
  auto options = quickOptions();
  options.language = "xx";
  EXPECT_EQ(failureOf([&] { pipeline.transcribe(testing::testSignal(), options); }), Kind::decoderInputPreparation);
  pipeline.unloadModels();
  EXPECT_FALSE(pipeline.isLoaded());
  EXPECT_EQ(failureOf([&] { pipeline.transcribe(testing::testSignal(), quickOptions()); }), Kind::modelNotLoaded);
}

}  // namespace
}  // namespace tolva::WhisperRuntime
