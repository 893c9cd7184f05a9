#include "TolvaCore/GraphemeClusters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolva::TolvaCore;

TEST(GraphemeClustersTest, CountsUserPerceivedCharacters) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0},
      {"abc", 3},
      {"e\u0301", 1},                     // e and a combining acute
      {"\U0001F1E9\U0001F1EA", 1},        // a flag of two regional indicators
      {"\U0001F469\u200D\U0001F467", 1},  // woman, joiner, girl
      {"\U0001F44D\U0001F3FD", 1},        // thumbs up with a skin tone
      {"\r\n", 1},
      {"\n\r", 2},
      {"\u1100\u1161\u11A8", 1},  // one Hangul syllable in jamo
      {"\u05E9\u05C1\u05B8", 1},  // Hebrew shin with its points
      {"a b", 3},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(graphemeCount(text), count) << text;
}

TEST(GraphemeClustersTest, HandsOutTheCharactersAsPiecesOfTheText) {
  const std::string text = "Zoe\u0308 \U0001F1E9\U0001F1EA!";
  const std::vector<std::string_view> expected = {"Z", "o", "e\u0308", " ", "\U0001F1E9\U0001F1EA", "!"};
  const auto clusters = graphemeClusters(text);
  EXPECT_EQ(clusters, expected);
  for (const auto cluster : clusters) {  // views into the text itself, not copies
    EXPECT_GE(cluster.data(), text.data());
    EXPECT_LE(cluster.data() + cluster.size(), text.data() + text.size());
  }
}

TEST(GraphemeClustersTest, IllFormedBytesStillEachCountAsACharacter) {
  EXPECT_EQ(graphemeCount("a\xFF" "b"), 3u);
}
