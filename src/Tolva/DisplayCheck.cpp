#include "Tolva/DisplayCheck.hpp"

#include <cstdlib>

namespace tolva::Tolva {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current() {
  return DisplayEnvironment{variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM")};
}

bool canShowWindows(const DisplayEnvironment& environment) {
  const auto platform = environment.platform.substr(0, environment.platform.find_first_of(":;"));
  if (platform == "offscreen" || platform == "minimal") return false;
  if (!platform.empty() && platform != "xcb" && platform != "wayland") return true;
  return !environment.display.empty() || !environment.waylandDisplay.empty();
}

}  // namespace tolva::Tolva
