#include "TolvaUI/Symbols.hpp"
#include "TolvaUI/TextStyle.hpp"
#include "TolvaUI/TolvaUIStrings.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaUI;

TEST(TextsAndSymbolsTest, TextsAreTheirKeysWithNumbersFilledIn) {
  EXPECT_EQ(localized("Night palette"), "Night palette");
  EXPECT_EQ(localized("Night palette", "he-IL"), "Night palette");
  EXPECT_EQ(localizedNumber("Speaker %lld", 7), "Speaker 7");
  EXPECT_EQ(localizedNumber("Drawn %lld%", -3), "Drawn -3%");
}

TEST(TextsAndSymbolsTest, ControlsFindTheSymbolsTheyName) {
  for (const auto name : {"minus", "plus", "chevron.forward", "info.circle", "exclamationmark.triangle", "checkmark",
                          "exclamationmark.icloud", "icloud.and.arrow.up", "icloud.and.arrow.down"})
    EXPECT_FALSE(symbolPath(name).empty()) << name;
  EXPECT_TRUE(symbolPath("no.such.symbol").empty());
}

TEST(TextsAndSymbolsTest, TextStylesScaleWithTheDesktopBodySize) {
  EXPECT_EQ(textFont(TextStyle::body, 17), (TextFont{17, 400}));
  EXPECT_EQ(textFont(TextStyle::headline, 17), (TextFont{17, 600}));
  EXPECT_EQ(textFont(TextStyle::footnote, 17), (TextFont{13, 400}));
  EXPECT_EQ(textFont(TextStyle::title2, 34), (TextFont{44, 400}));
}
