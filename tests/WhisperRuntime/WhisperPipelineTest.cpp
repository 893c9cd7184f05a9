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

TEST(WhisperPipelineTest, RetriesAWindowAtRisingTemperaturesUntilTheAttemptsRunOut) {
  WhisperPipeline pipeline(fixtureConfig());
  pipeline.loadModels();
  auto options = quickOptions();
  options.wordTimestamps = false;
  options.temperatureFallbackCount = 2;
  options.logProbThreshold = 1.0f;  // no log probability reaches it: every attempt asks for another
  options.noSpeechThreshold.reset();
  const auto result = pipeline.transcribe(std::vector<float>(20000, 0.0f), options).at(0);
  EXPECT_EQ(result.timings.melRuns, 1);
  EXPECT_EQ(result.timings.decodingFallbacks, 2);
  ASSERT_FALSE(result.segments.empty());
  EXPECT_FLOAT_EQ(result.segments[0].temperature, 0.4f);

  options.logProbThreshold = -1e9f;
  const auto settled = pipeline.transcribe(std::vector<float>(20000, 0.0f), options).at(0);
  EXPECT_EQ(settled.timings.decodingFallbacks, 0);
  ASSERT_FALSE(settled.segments.empty());
  EXPECT_FLOAT_EQ(settled.segments[0].temperature, 0.0f);
}

TEST(WhisperPipelineTest, AWindowStartsOnlyWhileMoreThanTheClipTimeRemains) {
  WhisperPipeline pipeline(fixtureConfig());
  pipeline.loadModels();
  auto options = quickOptions();
  options.wordTimestamps = false;
  const struct {
    std::size_t samples;
    float clipTime;
    std::int64_t windows;
  } cases[] = {{16000, 1.0f, 0}, {16001, 1.0f, 1}, {8000, 0.4999375f, 1}};
  for (const auto& c : cases) {
    options.windowClipTime = c.clipTime;
    EXPECT_EQ(pipeline.transcribe(std::vector<float>(c.samples, 0.0f), options).at(0).timings.melRuns, c.windows)
        << c.samples << " samples, " << c.clipTime << " s";
  }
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
