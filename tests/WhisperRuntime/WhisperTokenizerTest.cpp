#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::WhisperRuntime {
namespace {

// The fixture vocabulary: the 256 byte tokens (id = byte value), sixteen merges
// from id 256 ("he", "ll", "or", "Ġw", …, "hello" = 263, "Ġworld" = 266), then
// the control tokens from 272 and 1501 timestamps.
constexpr std::int64_t fixtureVocabSize = 1881;

WhisperTokenizer fixtureTokenizer() {
  return WhisperTokenizer::load(testing::fixtureFolder() / "tokenizer.json", fixtureVocabSize);
}

TEST(WhisperTokenizerTest, EncodesWithTheMergesInRankOrder) {
  const auto tokenizer = fixtureTokenizer();
  const struct {
    const char* text;
    std::vector<std::int64_t> tokens;
  } cases[] = {
      {"hello world", {263, 266}},
      {" hello", {32, 263}},  // "Ġ h" ranks below "h e", so the space stays alone
      {"it's", {105, 116, 39, 115}},
      {"a  b", {97, 32, 32, 98}},  // a run of spaces leaves its last one to the next word
      {"<|endoftext|>", {60, 124, 101, 110, 100, 111, 102, 116, 101, 120, 116, 124, 62}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(tokenizer.encode(c.text), c.tokens) << c.text;
}

TEST(WhisperTokenizerTest, DecodesBackToTheSameText) {
  const auto tokenizer = fixtureTokenizer();
  for (const char* text : {"hello world", "héllo wörld\n", "日本語のテキスト", "tabs\tand  spaces ", "it's 42!"}) {
    EXPECT_EQ(tokenizer.decode(tokenizer.encode(text)), text);
  }
}

TEST(WhisperTokenizerTest, FindsControlTokensByText) {
  const auto tokenizer = fixtureTokenizer();
  const auto& special = tokenizer.specialTokens();
  EXPECT_EQ(special.endToken, 272);
  EXPECT_EQ(special.specialTokenBegin, 272);
  EXPECT_EQ(special.startOfTranscript, 273);
  EXPECT_EQ(special.translate, 374);
  EXPECT_EQ(special.transcribe, 375);
  EXPECT_EQ(special.startOfPrevious, 377);
  EXPECT_EQ(special.noSpeech, 378);
  EXPECT_EQ(special.noTimestamps, 379);
  EXPECT_EQ(special.timeTokenBegin, 380);
  EXPECT_EQ(tokenizer.tokenId("<|he|>"), 273 + 1 + 20);
  EXPECT_EQ(tokenizer.tokenId("<|30.00|>"), 380 + 1500);
  EXPECT_EQ(tokenizer.tokenId("<|xx|>"), std::nullopt);
  EXPECT_EQ(tokenizer.size(), fixtureVocabSize);
  EXPECT_EQ(tokenizer.decode({380, 263, 272}), "hello");
  EXPECT_EQ(tokenizer.decode({273, 263}, false), "<|startoftranscript|>hello");
}

TEST(WhisperTokenizerTest, RejectsATokenizerOfAnotherVocabularySize) {
  try {
    WhisperTokenizer::load(testing::fixtureFolder() / "tokenizer.json", 51865);
    FAIL() << "a tokenizer of 1881 tokens was accepted for 51865";
  } catch (const WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntimeError::Kind::tokenizerMismatch);
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
