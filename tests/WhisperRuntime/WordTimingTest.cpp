#include "Platform/WhisperRuntime/SegmentSeeker.hpp"
#include "Platform/WhisperRuntime/WordAlignment.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::WhisperRuntime {
namespace {

constexpr std::int64_t T = 380, end = 272, sot = 273, en = 274, transcribe = 375;
constexpr std::int64_t frames = 1500;

// One alignment head whose attention for row r sits on frames [from, to).
void addRow(AlignmentWeights& weights, std::int64_t from, std::int64_t to) {
  for (std::int64_t f = 0; f < frames; ++f) weights.values.push_back(f >= from && f < to ? 1.0f : 0.001f);
  ++weights.rows;
}

TEST(WordTimingTest, WordsFollowTheAttentionAndPunctuationJoinsItsWord) {
  const auto tokenizer = WhisperTokenizer::load(testing::fixtureFolder() / "tokenizer.json", 1881);
  DecodingResult result;
  result.promptTokens = {sot, en, transcribe};
  result.tokens = {T, 263, 44, 266, T + 50, end};  // "hello", ",", " world"
  result.tokenLogProbabilities = {-0.1f, std::log(0.8f), std::log(0.6f), std::log(0.4f), -0.1f, -0.1f};
  result.alignmentWeights = AlignmentWeights{0, 1, frames, {}};
  addRow(result.alignmentWeights, 0, 1500);  // fed <|startoftranscript|>
  addRow(result.alignmentWeights, 0, 1500);  // fed <|en|>
  addRow(result.alignmentWeights, 0, 1500);  // fed <|transcribe|>, predicted the opening timestamp
  addRow(result.alignmentWeights, 0, 25);    // fed the timestamp, predicted "hello"
  addRow(result.alignmentWeights, 25, 35);   // predicted ","
  addRow(result.alignmentWeights, 35, 50);   // predicted " world"
  addRow(result.alignmentWeights, 50, 100);  // predicted the closing timestamp

  TranscriptionSegment segment;
  segment.tokens = {T, 263, 44, 266, T + 50};
  const auto segments = SegmentSeeker().addWordTimings({segment}, result, tokenizer, 16000, 32000, "en");

  ASSERT_EQ(segments.size(), 1u);
  ASSERT_TRUE(segments[0].words);
  const auto& words = *segments[0].words;
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].word, "hello,");
  EXPECT_EQ(words[0].tokens, (std::vector<std::int64_t>{263, 44}));
  EXPECT_FLOAT_EQ(words[0].start, 1.0f);
  EXPECT_FLOAT_EQ(words[0].end, 1.5f);
  EXPECT_NEAR(words[0].probability, 0.8f, 1e-6);
  EXPECT_EQ(words[1].word, " world");
  EXPECT_FLOAT_EQ(words[1].start, 1.7f);
  EXPECT_FLOAT_EQ(words[1].end, 2.0f);
  EXPECT_NEAR(words[1].probability, 0.4f, 1e-6);
}

TEST(WordTimingTest, SpacelessLanguagesSplitAtEveryCharacter) {
  const auto tokenizer = WhisperTokenizer::load(testing::fixtureFolder() / "tokenizer.json", 1881);
  const auto tokens = tokenizer.encode("日本");  // six byte tokens, two characters
  ASSERT_EQ(tokens.size(), 6u);
  const auto japanese = splitToWordTokens(tokenizer, tokens, "ja");
  ASSERT_EQ(japanese.size(), 2u);
  EXPECT_EQ(japanese[0].first, "日");
  EXPECT_EQ(japanese[1].first, "本");
  EXPECT_EQ(splitToWordTokens(tokenizer, tokens, "en").size(), 1u);
  const auto english = splitToWordTokens(tokenizer, tokenizer.encode("hello world, again"), "en");
  std::vector<std::string> texts;
  for (const auto& [text, wordTokens] : english) texts.push_back(text);
  EXPECT_EQ(texts, (std::vector<std::string>{"hello", " world", ",", " again"}));
}

}  // namespace
}  // namespace tolva::WhisperRuntime
