#pragma once
#include <string>

namespace tolva::Tolva {

// The environment variables that say where windows can be shown.
struct DisplayEnvironment {
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string platform;        // QT_QPA_PLATFORM

  static DisplayEnvironment current();
};

// Whether windows can be shown: an X11 or Wayland display is named, or a
// platform that draws without one (a frame buffer, a remote screen) was
// chosen. The offscreen and minimal platforms show nothing.
bool canShowWindows(const DisplayEnvironment& environment);

}  // namespace tolva::Tolva
