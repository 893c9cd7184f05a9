#include "TranscriptView/WordPiece.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using ReviewUI::ReviewSegment;
using ReviewUI::SpokenWord;
using ReviewUI::TextRun;

ReviewSegment segment(std::vector<TextRun> runs, std::vector<SpokenWord> spoken, std::string text = {},
                      double start = 0, double end = 0) {
  ReviewSegment made;
  made.runs = std::move(runs);
  made.spokenWords = std::move(spoken);
  if (text.empty())
    for (const auto& run : made.runs) text += run.text;
  made.text = std::move(text);
  made.startSeconds = start;
  made.endSeconds = end;
  return made;
}

TEST(WordPiece, TakesTimesFromSpokenWordsThatCoverTheText) {
  const auto pieces = WordPiece::pieces(segment({{"Hello world", false}}, {{1.0, 5}, {1.5, 6}}));
  EXPECT_EQ(pieces, (std::vector<WordPiece>{{"Hello", 1.0, false, 0}, {"world", 1.5, false, 6}}));
}

TEST(WordPiece, SpreadsTimesEvenlyWhenSpokenWordsDoNotCoverTheText) {
  for (const auto& spoken : {std::vector<SpokenWord>{{3, 2}}, std::vector<SpokenWord>{{3, 4}, {4, 4}}}) {
    const auto pieces = WordPiece::pieces(segment({{"ab cd", false}}, spoken, {}, 10, 20));
    EXPECT_EQ(pieces, (std::vector<WordPiece>{{"ab", 10, false, 0}, {"cd", 14, false, 3}}));
  }
}

TEST(WordPiece, BlankAndEmptySpokenWords) {
  // A word of only white space gives no piece; one of length 0 ends the walk.
  auto pieces = WordPiece::pieces(segment({{"a  b", false}}, {{1, 1}, {2, 1}, {3, 2}}));
  EXPECT_EQ(pieces, (std::vector<WordPiece>{{"a", 1, false, 0}, {"b", 3, false, 3}}));
  pieces = WordPiece::pieces(segment({{"ab", false}}, {{1, 1}, {2, 0}, {3, 1}}, {}, 0, 4));
  // Lengths add to 2, the text's length, so the words are used as given.
  EXPECT_EQ(pieces, (std::vector<WordPiece>{{"a", 1, false, 0}}));
}

TEST(WordPiece, IsUncertainWhenAnyCharacterIsFromAnUncertainRun) {
  const auto pieces =
      WordPiece::pieces(segment({{"sure ha", false}, {"lf", true}, {" no", false}}, {{0, 4}, {1, 5}, {2, 3}}));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_FALSE(pieces[0].isUncertain);
  EXPECT_TRUE(pieces[1].isUncertain);
  EXPECT_FALSE(pieces[2].isUncertain);
}

TEST(WordPiece, OffsetsCountCharactersAndFollowEarlierMatches) {
  // "é" is one character of two bytes; the repeated word is found after the first.
  auto pieces = WordPiece::pieces(segment({{"é the the", false}}, {{0, 1}, {1, 4}, {2, 4}}));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].startOffset, 2);
  EXPECT_EQ(pieces[2].startOffset, 6);
  // A piece missing from the display text leaves it and every later one at 0.
  pieces = WordPiece::pieces(segment({{"one two three", false}}, {{0, 3}, {1, 4}, {2, 6}}, "one 2 three"));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].startOffset, 0);
  EXPECT_EQ(pieces[1].startOffset, 0);
  EXPECT_EQ(pieces[2].startOffset, 0);
}

}  // namespace
}  // namespace tolva::TranscriptView
