#include "TranscriptView/WordFlow.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using Size = WordFlow::Size;
using Point = WordFlow::Point;

TEST(WordFlow, BreaksLinesOnlyPastTheWidth) {
  const WordFlow flow{2, 5};
  const std::vector<Size> pieces{{40, 10}, {58, 12}, {30, 10}};
  // 40 + 2 + 58 ends exactly at 100 and stays; the third starts a new line
  // below the taller piece.
  auto made = flow.arrange(pieces, 100);
  EXPECT_EQ(made.positions, (std::vector<Point>{{0, 0}, {42, 0}, {0, 17}}));
  EXPECT_EQ(made.width, 100);
  EXPECT_EQ(made.height, 27);
  // One point less moves the second piece down.
  made = flow.arrange(pieces, 99);
  EXPECT_EQ(made.positions, (std::vector<Point>{{0, 0}, {0, 15}, {60, 15}}));
  EXPECT_EQ(made.width, 90);
}

TEST(WordFlow, APieceWiderThanTheLineStandsAlone) {
  const auto made = WordFlow{2, 5}.arrange({{150, 10}, {20, 10}}, 100);
  EXPECT_EQ(made.positions, (std::vector<Point>{{0, 0}, {0, 15}}));
  EXPECT_EQ(made.width, 150);
}

TEST(WordFlow, SizeThatFits) {
  const WordFlow flow{2, 5};
  EXPECT_EQ(flow.sizeThatFits({{40, 10}, {58, 12}, {30, 10}}, std::nullopt), (Size{132, 12}));
  EXPECT_EQ(flow.sizeThatFits({}, 100), (Size{0, 0}));
}

}  // namespace
}  // namespace tolva::TranscriptView
