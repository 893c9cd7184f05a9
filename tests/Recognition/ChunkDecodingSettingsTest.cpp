#include "Recognition/ChunkDecodingSettings.hpp"
#include "Recognition/RecognitionError.hpp"

#include <gtest/gtest.h>

namespace tolva::Recognition {
namespace {

TEST(ChunkDecodingSettingsTest, LanguageIdentifiersResolveToWhisperCodes) {
  const struct {
    const char* identifier;
    const char* code;
  } known[] = {{"he", "he"}, {"he-IL", "he"}, {"HE", "he"}, {"en_US", "en"}, {"yue", "yue"}, {"zh-Hant-TW", "zh"}};
  for (const auto& c : known) EXPECT_EQ(whisperLanguage(TolvaCore::LanguageCode(c.identifier)), c.code) << c.identifier;

  for (const char* unknown : {"xx", "", "english", "-en", "e"}) {
    try {
      whisperLanguage(TolvaCore::LanguageCode(unknown));
      ADD_FAILURE() << unknown << " resolved";
    } catch (const RecognitionError& error) {
      EXPECT_EQ(error, RecognitionError::unsupportedLanguage(TolvaCore::LanguageCode(unknown)));
    }
  }
}

TEST(ChunkDecodingSettingsTest, TheWindowClipTimeFollowsTheChunkLength) {
  EXPECT_FLOAT_EQ(windowClipTime(8000), 0.4999375f);
  EXPECT_FLOAT_EQ(windowClipTime(16000), 0.9999375f);
  EXPECT_FLOAT_EQ(windowClipTime(16001), 1.0f);
  EXPECT_FLOAT_EQ(windowClipTime(480000), 1.0f);
}

TEST(ChunkDecodingSettingsTest, EverySettingIsFixedButTheFourFromTheRequest) {
  WhisperRuntime::DecodingOptions expected;
  expected.task = WhisperRuntime::DecodingOptions::Task::transcribe;
  expected.language = "he";
  expected.temperature = 0;
  expected.temperatureIncrementOnFallback = 0.2f;
  expected.temperatureFallbackCount = 5;
  expected.sampleLength = 224;
  expected.topK = 5;
  expected.skipSpecialTokens = true;
  expected.withoutTimestamps = false;
  expected.wordTimestamps = true;
  expected.maxInitialTimestamp.reset();
  expected.windowClipTime = 0.4999375f;
  expected.promptTokens = {5, 6};
  expected.prefixTokens = {};
  expected.suppressBlank = false;
  expected.suppressTokens = {};
  expected.compressionRatioThreshold = 2.4f;
  expected.logProbThreshold = -1.0f;
  expected.firstTokenLogProbThreshold.reset();
  expected.noSpeechThreshold = 0.6f;
  expected.samplingSeed = 0;
  EXPECT_EQ(chunkDecodingOptions({"he", true, true, {5, 6}, 8000}), expected);

  expected.temperatureFallbackCount = 0;
  expected.wordTimestamps = false;
  expected.promptTokens = {};
  expected.windowClipTime = 1.0f;
  EXPECT_EQ(chunkDecodingOptions({"he", false, false, {}, 480000}), expected);
}

}  // namespace
}  // namespace tolva::Recognition
