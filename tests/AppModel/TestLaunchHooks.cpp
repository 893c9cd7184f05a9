// This test program's launch hooks, in place of the application's, which
// always has every hook at its default.
#include "TestLaunchHooks.hpp"

namespace tolva::AppModel {

namespace {
LaunchHooks& hooksOfThisProgram() {
  static LaunchHooks hooks;
  return hooks;
}
}  // namespace

LaunchHooks LaunchHooks::current() { return hooksOfThisProgram(); }

void Testing::setLaunchHooks(LaunchHooks hooks) { hooksOfThisProgram() = std::move(hooks); }

}  // namespace tolva::AppModel
