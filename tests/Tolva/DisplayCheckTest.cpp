#include "Tolva/DisplayCheck.hpp"

#include <gtest/gtest.h>

using tolva::Tolva::canShowWindows;
using tolva::Tolva::DisplayEnvironment;

TEST(DisplayCheckTest, WindowsShowOnlyWhereADisplayOrADrawingPlatformIsNamed) {
  struct Case {
    DisplayEnvironment environment;
    bool showable;
  };
  const Case cases[] = {
      {{"", "", ""}, false},
      {{":0", "", ""}, true},
      {{"", "wayland-0", ""}, true},
      {{":0", "wayland-0", ""}, true},
      {{"", "", "xcb"}, false},  // X11 chosen, but no display named
      {{"", "", "wayland;xcb"}, false},
      {{":0", "", "offscreen"}, false},  // asked to draw nowhere
      {{"", "", "minimal"}, false},
      {{"", "", "eglfs"}, true},  // draws on the frame buffer without a display server
      {{"", "", "vnc:size=800x600"}, true},
  };
  for (const auto& [environment, showable] : cases)
    EXPECT_EQ(canShowWindows(environment), showable)
        << "DISPLAY=" << environment.display << " WAYLAND_DISPLAY=" << environment.waylandDisplay
        << " QT_QPA_PLATFORM=" << environment.platform;
}
