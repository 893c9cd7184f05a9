#include "ScreenTest/Screen.hpp"
#include "SetupUI/Screens/SetupScreens.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using ScreenTest::Screen;

TEST(SetupScreensDraw, EveryStepDrawsInBothAppearances) {
  for (const auto appearance : {Gallery::Appearance::light, Gallery::Appearance::dark})
    for (const auto& entry : SetupUI::setupScreens()) {
      Gallery::ShowOptions options;
      options.appearance = appearance;
      Screen screen(entry.name, options);
      EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << entry.name.toStdString();
    }
}
