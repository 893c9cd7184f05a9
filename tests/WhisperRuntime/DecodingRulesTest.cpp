// The small rules around a window's decoding: the fallback verdict, the
// compression ratio, the language table and the time-warping path.
#include "Platform/WhisperRuntime/CompressionRatio.hpp"
#include "Platform/WhisperRuntime/LanguageTable.hpp"
#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"
#include "Platform/WhisperRuntime/WordAlignment.hpp"

#include <gtest/gtest.h>

namespace tolva::WhisperRuntime {
namespace {

TEST(FallbackVerdictTest, LaterTestsOverrideEarlierOnes) {
  const struct {
    float compressionRatio, averageLogProbability, noSpeechProbability;
    bool firstTokenTooUnlikely;
    std::optional<FallbackVerdict> expected;
  } cases[] = {
      {3.0f, -1.5f, 0.7f, false, FallbackVerdict{false, "silence"}},
      {3.0f, -1.5f, 0.5f, false, FallbackVerdict{true, "logProbThreshold"}},
      {3.0f, -0.5f, 0.7f, false, FallbackVerdict{true, "compressionRatioThreshold"}},
      {1.0f, -0.5f, 0.9f, false, std::nullopt},
      {1.0f, -0.5f, 0.1f, true, FallbackVerdict{true, "firstTokenLogProbThreshold"}},
  };
  for (const auto& c : cases) {
    DecodingResult result;
    result.compressionRatio = c.compressionRatio;
    result.averageLogProbability = c.averageLogProbability;
    result.noSpeechProbability = c.noSpeechProbability;
    EXPECT_EQ(fallbackVerdict(result, DecodingOptions(), c.firstTokenTooUnlikely), c.expected)
        << c.compressionRatio << " " << c.averageLogProbability << " " << c.noSpeechProbability;
  }
  DecodingOptions noThresholds;
  noThresholds.compressionRatioThreshold.reset();
  noThresholds.logProbThreshold.reset();
  DecodingResult poor;
  poor.compressionRatio = 9.0f;
  poor.averageLogProbability = -9.0f;
  EXPECT_EQ(fallbackVerdict(poor, noThresholds, false), std::nullopt);
}

TEST(CompressionRatioTest, RepetitionCompressesWell) {
  EXPECT_EQ(compressionRatio(""), 0.0f);
  std::string looping;
  for (int i = 0; i < 40; ++i) looping += " thank you";
  EXPECT_GT(compressionRatio(looping), 2.4f);
  EXPECT_LT(compressionRatio(" The quick brown fox jumps over the lazy dog."), 2.4f);
}

TEST(LanguageTableTest, ResolvesCodesAndNamesWithoutCase) {
  EXPECT_EQ(whisperLanguages.size(), 100u);
  EXPECT_EQ(whisperLanguages[0].code, "en");
  EXPECT_EQ(whisperLanguages[20].code, "he");
  EXPECT_EQ(whisperLanguages[99].code, "yue");
  EXPECT_EQ(whisperLanguageCode("HE"), "he");
  EXPECT_EQ(whisperLanguageCode("english"), "en");
  EXPECT_EQ(whisperLanguageCode("haw"), "haw");
  EXPECT_EQ(whisperLanguageCode("he-IL"), std::nullopt);
  EXPECT_EQ(whisperLanguageCode("xx"), std::nullopt);
}

TEST(DynamicTimeWarpTest, FollowsTheCheapCells) {
  // Two tokens over four frames: the first is cheap on frames 0-1, the second on 2-3.
  const std::vector<float> cost{-1, -1, 0, 0,  //
                                0, 0, -1, -1};
  // Equal costs go left, as in the published algorithm, so the second token's row starts at frame 1.
  const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}};
  EXPECT_EQ(dynamicTimeWarp(cost, 2, 4), expected);
}

}  // namespace
}  // namespace tolva::WhisperRuntime
