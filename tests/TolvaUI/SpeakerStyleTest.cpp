#include "TolvaUI/SpeakerStyle.hpp"
#include "TolvaUI/Theme.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace tolva::TolvaUI;
using Shape = SpeakerStyle::Shape;

TEST(SpeakerStyleTest, SpeakersCycleThroughSixStyles) {
  struct Case { std::int64_t number; Color color; Shape shape; };
  const Case cases[] = {{0, Theme::accent, Shape::circle},       {6, Theme::accent, Shape::circle},
                        {-6, Theme::accent, Shape::circle},      {-1, Theme::danger, Shape::diamondRing},
                        {7, {138, 71, 8}, Shape::square},        {4, {107, 74, 140}, Shape::squareRing},
                        {std::numeric_limits<std::int64_t>::min(), {107, 74, 140}, Shape::squareRing}};
  for (const auto& c : cases) {
    const auto style = SpeakerStyle::forSpeaker(c.number);
    EXPECT_EQ(style.color, c.color) << c.number;
    EXPECT_EQ(style.shape, c.shape) << c.number;
  }
}

TEST(SpeakerStyleTest, MarkersOutlineRingsTurnDiamondsAndRoundCircles) {
  using Look = SpeakerStyle::MarkerLook;
  const std::pair<Shape, Look> cases[] = {
      {Shape::circle, {false, 0, 5}},  {Shape::square, {false, 0, 2}},    {Shape::diamond, {false, 45, 0}},
      {Shape::ring, {true, 0, 5}},     {Shape::squareRing, {true, 0, 2}}, {Shape::diamondRing, {true, 45, 0}}};
  for (const auto& [shape, look] : cases) EXPECT_EQ(SpeakerStyle::markerLook(shape, 10), look) << int(shape);
}
