#include "TouchReview/WordFinder.hpp"

#include <gtest/gtest.h>

using namespace tolva::TouchReview;

namespace {

// Two lines of text 20 high with 6 of leading between them ("ab cd" over
// "ef"), glyphs 10 wide; the layout numbers its characters from 40.
WordFinder twoLines() {
  const Box first{0, 0, 100, 20}, second{0, 26, 100, 20};
  WordFinder finder;
  finder.replace({
      {{0, 0, 10, 20}, first, 40},   // a
      {{10, 0, 10, 20}, first, 41},  // b
      {{30, 0, 10, 20}, first, 43},  // c, after a 10-point gap
      {{40, 0, 10, 20}, first, 44},  // d
      {{0, 26, 10, 20}, second, 46},  // e
      {{10, 26, 10, 20}, second, 47},  // f
  });
  return finder;
}

}  // namespace

TEST(WordFinderTest, FindsTheNearestLineThenTheNearestGlyph) {
  const auto finder = twoLines();
  const struct {
    const char* what;
    double x, y;
    std::int64_t offset;
  } cases[] = {
      {"inside a glyph", 15, 10, 1},
      {"right of the first line's end: its last glyph, not the next line", 90, 18, 4},
      {"left of the second line: its first glyph", -20, 30, 6},
      {"gap between lines, nearer the second", 60, 24, 7},
      {"gap between lines, at equal distance: horizontally nearest wins", 15, 23, 1},
      {"gap between words, nearer the second word", 27, 10, 3},
      {"gap between words, exactly between: the earlier glyph", 25, 10, 1},
      {"above the first line", 42, -50, 4},
      {"below the last line", 5, 200, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(finder.offset(c.x, c.y), c.offset) << c.what;
}

TEST(WordFinderTest, OffsetsStartAtZeroAndAnEmptyFinderFindsNothing) {
  EXPECT_EQ(WordFinder{}.offset(0, 0), std::nullopt);
  const auto finder = twoLines();
  EXPECT_EQ(finder.glyphs().front().offset, 0);
  EXPECT_EQ(finder.glyphs().back().offset, 7);
}

TEST(WordFinderTest, RightToLeftTextIsFoundByPosition) {
  // The first character stands at the right end of the line.
  const Box line{0, 0, 30, 20};
  WordFinder finder;
  finder.replace({{{20, 0, 10, 20}, line, 0}, {{10, 0, 10, 20}, line, 1}, {{0, 0, 10, 20}, line, 2}});
  EXPECT_EQ(finder.offset(2, 5), 2);
  EXPECT_EQ(finder.offset(28, 5), 0);
}
