#pragma once
#include "AppModel/LaunchHooks.hpp"

namespace tolva::AppModel::Testing {

// The hooks that models launched from now on in this test program take;
// the defaults again with `{}`.
void setLaunchHooks(LaunchHooks hooks);

}  // namespace tolva::AppModel::Testing
