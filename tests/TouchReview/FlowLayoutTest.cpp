#include "TouchReview/FlowLayout.hpp"

#include <gtest/gtest.h>

using namespace tolva::TouchReview;

TEST(FlowLayoutTest, SizesLinesByTheirItems) {
  const FlowLayout flow{8, 4};
  const std::vector<ItemSize> three{{40, 20}, {40, 20}, {40, 20}};
  const struct {
    const char* what;
    std::vector<ItemSize> items;
    std::optional<double> width;
    ItemSize size;
  } cases[] = {
      {"nothing", {}, 100, {0, 0}},
      {"exactly filling the width stays on one line", three, 136, {136, 20}},
      {"one point short breaks the last item off", three, 135, {88, 44}},
      {"no width: one line of all items", three, std::nullopt, {136, 20}},
      {"a wide item reports no more than offered", {{30, 10}, {300, 10}, {30, 10}}, 100, {100, 38}},
      {"lines as tall as their tallest item", {{90, 20}, {50, 30}, {60, 10}, {90, 20}}, 120, {118, 78}},
  };
  for (const auto& c : cases) EXPECT_EQ(flow.sizeThatFits(c.items, c.width), c.size) << c.what;
}

TEST(FlowLayoutTest, PlacesItemsFromTheLeadingEdgeCentredInTheirLine) {
  const FlowLayout flow{8, 4};
  const std::vector<ItemSize> items{{30, 10}, {300, 30}, {30, 20}, {30, 10}};
  const auto places = flow.place(items, 100);
  // The wide item stands alone on its line; the next one starts a new line.
  const std::vector<FlowLayout::Place> expected{{0, 0}, {0, 14}, {0, 48}, {38, 53}};
  EXPECT_EQ(places, expected);
  // Narrower bounds than it was sized for break the lines again.
  const std::vector<FlowLayout::Place> narrow{{0, 0}, {0, 14}, {0, 48}, {0, 72}};
  EXPECT_EQ(flow.place(items, 60), narrow);
}
