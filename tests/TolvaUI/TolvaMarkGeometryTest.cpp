#include "TolvaUI/TolvaMarkGeometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolva::TolvaUI;
namespace G = TolvaMarkGeometry;

TEST(TolvaMarkGeometryTest, DrawnFractionSplitsBetweenTheArcs) {
  struct Case { double drawn, upper, lower; };
  const Case cases[] = {{0, 0, 0}, {0.25, 0.5, 0}, {0.5, 1, 0}, {0.75, 1, 0.5}, {1, 1, 1},
                        {1.5, 1, 1}, {-1, 0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(G::upperTrim(c.drawn), c.upper) << c.drawn;
    EXPECT_EQ(G::lowerTrim(c.drawn), c.lower) << c.drawn;
  }
}

TEST(TolvaMarkGeometryTest, MarkKeepsItsAspectRatioInAnySpace) {
  // Wider than the mark: full height, centred across.
  EXPECT_EQ(G::fitted({0, 0, 1000, 672}), (G::Rect{306, 0, 388, 672}));
  // Narrower: full width, centred down.
  EXPECT_EQ(G::fitted({0, 0, 194, 1000}), (G::Rect{0, 332, 194, 336}));
}

TEST(TolvaMarkGeometryTest, ArcsRunFromTheirEndsToTheMiddleOfTheBox) {
  const G::Rect box{0, 0, 388, 672};
  const auto upper = G::arc(true, box);
  const auto lower = G::arc(false, box);
  ASSERT_EQ(upper.size(), 47u);
  ASSERT_EQ(lower.size(), 47u);
  const auto near = [](G::Point a, G::Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; };
  // Both end at the centre of the box.
  EXPECT_TRUE(near(upper.back(), {194, 336}));
  EXPECT_TRUE(near(lower.back(), {194, 336}));
  // The upper arc starts at its upper right (-40 degrees about (194, 194)).
  const double a = -40 * M_PI / 180;
  EXPECT_TRUE(near(upper.front(), {194 + 142 * std::cos(a), 194 + 142 * std::sin(a)}));
  // With the 104-unit line the strokes reach the box's edges: the leftmost
  // point of the upper arc is one half line from the left edge.
  double left = 1e9;
  for (const auto& p : upper) left = std::min(left, p.x);
  EXPECT_NEAR(left - G::lineWidth / 2, 0, 1e-9);
}

TEST(TolvaMarkGeometryTest, TrimmingKeepsThePartFromTheStart) {
  const std::vector<G::Point> line{{0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(G::trimmed(line, 0).empty());
  EXPECT_EQ(G::trimmed(line, 1), line);
  EXPECT_EQ(G::trimmed(line, 0.25), (std::vector<G::Point>{{0, 0}, {5, 0}}));
  EXPECT_EQ(G::trimmed(line, 0.75), (std::vector<G::Point>{{0, 0}, {10, 0}, {10, 5}}));
}
