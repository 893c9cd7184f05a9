#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>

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

void setAddedTokenId(nlohmann::json& tokenizer, const std::string& content, const nlohmann::json& id) {
  for (auto& added : tokenizer["added_tokens"]) {
    if (added["content"] == content) added["id"] = id;
  }
}

// Ids from the file are indices into the id table: each must be a whole
// number inside the vocabulary, checked before the table is made.
TEST(WhisperTokenizerTest, IdsOutsideTheVocabularyAreRefused) {
  using Kind = WhisperRuntimeError::Kind;
  constexpr std::int64_t largeVocabulary = 1 << 20;
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    std::int64_t vocabSize;
    Kind kind;
  } cases[] = {
      {"a negative control-token id", [](auto& t) { setAddedTokenId(t, "<|notimestamps|>", -5); }, fixtureVocabSize,
       Kind::malformedFile},
      {"a control-token id of INT64_MAX",
       [](auto& t) { setAddedTokenId(t, "<|notimestamps|>", std::numeric_limits<std::int64_t>::max()); },
       fixtureVocabSize, Kind::tokenizerMismatch},
      {"an id beyond 64 signed bits",
       [](auto& t) { setAddedTokenId(t, "<|startofprev|>", std::numeric_limits<std::uint64_t>::max()); },
       fixtureVocabSize, Kind::malformedFile},
      {"an id one past the vocabulary", [](auto& t) { setAddedTokenId(t, "<|startofprev|>", fixtureVocabSize); },
       fixtureVocabSize, Kind::tokenizerMismatch},
      {"a byte token id of 1e300", [](auto& t) { t["model"]["vocab"]["a"] = 1e300; }, fixtureVocabSize,
       Kind::malformedFile},
      {"a byte token id of -1.5", [](auto& t) { t["model"]["vocab"]["a"] = -1.5; }, fixtureVocabSize, Kind::malformedFile},
      {"a byte token id written as a fraction", [](auto& t) { t["model"]["vocab"]["a"] = 97.0; }, fixtureVocabSize,
       Kind::malformedFile},
      {"a byte token id written as text", [](auto& t) { t["model"]["vocab"]["a"] = "97"; }, fixtureVocabSize,
       Kind::malformedFile},
      {"ids far beyond the file's tokens",
       [](auto& t) { setAddedTokenId(t, "<|startofprev|>", largeVocabulary - 1); }, largeVocabulary,
       Kind::malformedFile},
  };
  const auto fixture = nlohmann::json::parse(std::ifstream(testing::fixtureFolder() / "tokenizer.json"));
  for (const auto& c : cases) {
    TempFolder folder;
    auto tokenizer = fixture;
    c.edit(tokenizer);
    std::ofstream(folder.path() / "tokenizer.json") << tokenizer.dump();
    try {
      WhisperTokenizer::load(folder.path() / "tokenizer.json", c.vocabSize);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const WhisperRuntimeError& error) {
      EXPECT_EQ(error.kind, c.kind) << c.name << ": " << error.what();
      EXPECT_TRUE(error.subject.ends_with("tokenizer.json")) << c.name;
    }
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
