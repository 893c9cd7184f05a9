// Alone in its file: a test program that defines its own `current` keeps
// this one out of its link.
#include "AppModel/LaunchHooks.hpp"

namespace tolva::AppModel {

LaunchHooks LaunchHooks::current() { return {}; }

}  // namespace tolva::AppModel
