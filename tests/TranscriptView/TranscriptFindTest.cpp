#include "TranscriptView/TranscriptFind.hpp"
#include "TranscriptView/Segments.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using Testing::segment;

TEST(TranscriptFind, MatchesIgnoringCaseAndAccentsWithinOneSegment) {
  const std::vector segments{segment("Café au lait"), segment("the end of"), segment("line. CAFE again cafe")};
  const auto found = TranscriptFind::of(segments, "  cafe\t");
  EXPECT_EQ(found.matches, (std::vector{segments[0].id, segments[2].id}));
  EXPECT_EQ(found.matchSet.size(), 2u);
  // Words running across the end of one segment into the next find nothing.
  EXPECT_TRUE(TranscriptFind::of(segments, "of line").matches.empty());
}

TEST(TranscriptFind, CounterAndMoving) {
  const std::vector segments{segment("a"), segment("a"), segment("a")};
  const auto found = TranscriptFind::of(segments, "a");
  EXPECT_EQ(found.moved(2, +1), 0);
  EXPECT_EQ(found.moved(0, -1), 2);
  EXPECT_EQ(found.counter("a", 0), "1 of 3");
  // A position left beyond fewer matches shows the count and selects none.
  EXPECT_EQ(found.counter("a", 7), "3 of 3");
  EXPECT_EQ(found.selected(7), std::nullopt);
  EXPECT_EQ(found.selected(1), segments[1].id);

  const auto spaces = TranscriptFind::of(segments, "   ");
  EXPECT_TRUE(spaces.matches.empty());
  EXPECT_EQ(spaces.counter("   ", 0), "No matches");
  EXPECT_EQ(spaces.counter("", 0), std::nullopt);
  EXPECT_EQ(spaces.moved(4, +1), 4);
}

}  // namespace
}  // namespace tolva::TranscriptView
