#include "ScreenTest/Screen.hpp"
#include "SyncUI/Screens/SyncScreens.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using ScreenTest::Screen;

namespace {

Gallery::ShowOptions on(Gallery::Appearance appearance) {
  Gallery::ShowOptions options;
  options.appearance = appearance;
  return options;
}

TEST(SyncGallery, EverySyncScreenDrawsTheSameOnLightAndDarkDesktops) {
  const auto screens = SyncUI::syncScreens();
  ASSERT_GE(screens.size(), 20u);
  for (const auto& entry : screens) {
    SCOPED_TRACE(entry.name.toStdString());
    const auto light = Screen(entry.name, on(Gallery::Appearance::light)).render();
    const auto dark = Screen(entry.name, on(Gallery::Appearance::dark)).render();
    EXPECT_FALSE(ScreenTest::isBlank(light));
    EXPECT_FALSE(ScreenTest::isBlank(dark));
    // No stock control lets the desktop's dark palette show through.
    EXPECT_EQ(light.convertToFormat(QImage::Format_ARGB32), dark.convertToFormat(QImage::Format_ARGB32));
  }
}

}  // namespace
