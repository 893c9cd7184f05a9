#include "Recognition/TermBias.hpp"
#include "Recognition/TermBiasFilter.hpp"
#include "Recognition/Fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolva::Recognition {
namespace {

using Boosts = std::map<std::int64_t, float>;

TEST(TermBiasTest, BoostsFollowTheTokensSoFar) {
  // The word start [1, 2, 3] is the longest list; 7 begins another term.
  const auto bias = TermBias::make({{1, 2, 3}, {7}}, {{5, 6}}, TermBiasStrength::standard());
  ASSERT_EQ(bias.longest, 3);
  const struct {
    TokenList tokens;
    Boosts expected;
  } cases[] = {
      {{}, {{1, 1.5f}, {7, 1.5f}}},
      {{9, 1}, {{1, 1.5f}, {7, 1.5f}, {2, 3.0f}}},
      {{1, 2}, {{1, 1.5f}, {7, 1.5f}, {3, 3.0f}}},
      {{5}, {{1, 1.5f}, {7, 1.5f}, {6, 3.0f}}},
      {{1, 2, 3}, {{1, 1.5f}, {7, 1.5f}}},
  };
  for (const auto& c : cases) EXPECT_EQ(bias.boosts(c.tokens), c.expected) << ::testing::PrintToString(c.tokens);
}

TEST(TermBiasTest, ATokenGetsTheLargestBoostNeverASum) {
  // 1 is a first token (1.5) and, after 4, the next token of the continuation [4, 1] (3.0).
  const auto bias = TermBias::make({{1, 2}}, {{4, 1}}, TermBiasStrength::standard());
  EXPECT_EQ(bias.boosts({4}), (Boosts{{1, 3.0f}}));
  // With [a, a, b], tokens ending in a, a give b, and a (after one a) as well.
  const auto repeated = TermBias::make({{8, 8, 9}}, {}, TermBiasStrength::standard());
  EXPECT_EQ(repeated.boosts({8, 8}), (Boosts{{8, 3.0f}, {9, 3.0f}}));
}

TEST(TermBiasTest, StrengthsOfZeroSwitchABoostOff) {
  const struct {
    TermBiasStrength strength;
    Boosts expected;
  } cases[] = {
      {{0.0f, 3.0f}, {{2, 3.0f}}},
      {{1.5f, 0.0f}, {{1, 1.5f}}},
      {{0.0f, -1.0f}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TermBias::make({{1, 2}}, {}, c.strength).boosts({1}), c.expected) << c.strength.start << " " << c.strength.continuation;
  }
}

TEST(TermBiasTest, KeepsOnlyUsableLists) {
  const auto bias = TermBias::make({{}, {4}}, {{4}, {4, 5}, {}}, TermBiasStrength::standard());
  EXPECT_EQ(bias.wordStarts, (std::vector<TokenList>{{4}}));
  EXPECT_EQ(bias.continuations, (std::vector<TokenList>{{4, 5}}));
  EXPECT_EQ(TermBias::make({}, {}, TermBiasStrength::standard()).longest, 0);
}

TEST(TermBiasTest, TermsBecomeTokenListsOfTheTokenizer) {
  const auto tokenizer = testing::fixtureTokenizer();
  // " world" is one merged token and "world" four; " hello" is two and "hello" one.
  ASSERT_EQ(tokenizer.encode(" world").size(), 1u);
  ASSERT_EQ(tokenizer.encode("world").size(), 4u);
  ASSERT_EQ(tokenizer.encode(" hello").size(), 2u);
  ASSERT_EQ(tokenizer.encode("hello").size(), 1u);
  const auto bias = makeTermBias({" world\n", "world", "  ", "hello"}, TermBiasStrength::standard(), &tokenizer);
  ASSERT_TRUE(bias.has_value());
  EXPECT_EQ(bias->wordStarts, (std::vector<TokenList>{tokenizer.encode(" world"), tokenizer.encode(" world"),
                                                      tokenizer.encode(" hello")}));
  // A term given twice gives two identical lists; a one-token plain encoding continues nothing.
  EXPECT_EQ(bias->continuations, (std::vector<TokenList>{tokenizer.encode("world"), tokenizer.encode("world")}));
  EXPECT_EQ(bias->longest, 4);
  const auto once = makeTermBias({"world", "hello"}, TermBiasStrength::standard(), &tokenizer);
  for (const auto& tokens : {TokenList{}, tokenizer.encode("wor"), TokenList{tokenizer.encode(" hello").front()}}) {
    EXPECT_EQ(bias->boosts(tokens), once->boosts(tokens));
  }

  EXPECT_FALSE(makeTermBias({" ", "\n\t"}, TermBiasStrength::standard(), &tokenizer).has_value());
  EXPECT_FALSE(makeTermBias({"hello"}, TermBiasStrength::standard(), nullptr).has_value());
}

TEST(TermBiasTest, TheFilterAddsBoostsToFiniteLogitsInsideTheArray) {
  TermBiasFilter filter(TermBias::make({{1, 2}, {6}}, {}, TermBiasStrength::standard()));
  const float minusInfinity = -std::numeric_limits<float>::infinity();
  std::vector<float> logits{0.5f, 0.25f, minusInfinity, 1.0f, 1.0f};
  filter.filterLogits(logits, {1});  // boosts 1 (1.5), 2 (3.0) and 6, which lies past the array
  EXPECT_FLOAT_EQ(logits[0], 0.5f);
  EXPECT_FLOAT_EQ(logits[1], 1.75f);
  EXPECT_EQ(logits[2], minusInfinity);
  EXPECT_FLOAT_EQ(logits[3], 1.0f);
  EXPECT_FLOAT_EQ(logits[4], 1.0f);
}

}  // namespace
}  // namespace tolva::Recognition
