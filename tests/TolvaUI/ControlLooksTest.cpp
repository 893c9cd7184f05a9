#include "TolvaUI/ControlLooks.hpp"
#include "TolvaUI/Layout.hpp"
#include "TolvaUI/Theme.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaUI;

TEST(ControlLooksTest, StepperButtonsFollowTheBoundsOnly) {
  struct Case { std::int64_t value, lower, upper; bool fewer, more; };
  const Case cases[] = {
      {1, 1, 12, false, true},   {4, 1, 12, true, true},  {12, 1, 12, true, false},
      {5, 5, 5, false, false},   // a single-number range
      {0, 1, 12, false, true},   // below the range: only towards it
      {20, 1, 12, true, false},  // above the range: only towards it
  };
  for (const auto& c : cases) {
    const auto look = stepperLook(c.value, c.lower, c.upper);
    EXPECT_EQ(look.canStepFewer, c.fewer) << c.value;
    EXPECT_EQ(look.canStepMore, c.more) << c.value;
    EXPECT_EQ(look.fewerSymbol, c.fewer ? Theme::accent : Theme::outline) << c.value;
    EXPECT_EQ(look.moreSymbol, c.more ? Theme::accent : Theme::outline) << c.value;
  }
}

TEST(ControlLooksTest, ChipsAndNotesTakeTheirColoursFromTheirState) {
  EXPECT_EQ(chipLook(true), (ChipLook{true, {255, 255, 255}, Theme::text, Theme::text}));
  EXPECT_EQ(chipLook(false), (ChipLook{false, Theme::text, Theme::surface, Theme::outline}));
  EXPECT_EQ(noteLook(NoteTone::calm), (NoteLook{Theme::accentText, Theme::accentFill}));
  EXPECT_EQ(noteLook(NoteTone::caution), (NoteLook{Theme::cautionText, Theme::cautionFill}));
}

TEST(ControlLooksTest, ButtonStylesChangeOnlyWhilePressed) {
  struct Case { ButtonStyle style; PressLook pressed; PressLook released; };
  const Case cases[] = {
      {ButtonStyle::row, {1, 1, 1, 0, true}, {1, 1, 1, 0, false}},
      {ButtonStyle::card, {0.97, 0.85, 1, 0, false}, {1, 1, 1, 0, false}},
      {ButtonStyle::primary, {0.97, 1, 0.88, 0.1, false}, {1, 1, 1, 0.22, false}},
      {ButtonStyle::secondary, {0.97, 1, 0.7, 0, false}, {1, 1, 1, 0, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pressLook(c.style, true), c.pressed) << static_cast<int>(c.style);
    EXPECT_EQ(pressLook(c.style, false), c.released) << static_cast<int>(c.style);
  }
}

TEST(ControlLooksTest, RowsAndReadingWidthHaveTheirMeasures) {
  EXPECT_EQ(valueRowMinimumHeight(false), 50);
  EXPECT_EQ(valueRowMinimumHeight(true), 62);
  EXPECT_EQ(LibraryLayout::readableWidth, 640);
  EXPECT_EQ(readableContentWidth(1000, 640), 640);  // 180 points of margin each side
  EXPECT_EQ(readableContentWidth(500, 640), 500);
  EXPECT_EQ(readableContentWidth(640, 640), 640);
}
