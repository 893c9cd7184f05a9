#pragma once
#include <functional>

namespace tolva::TolvaCore {

// Receives the fraction of long work done, 0 to 1. An empty handler means
// nobody is listening.
using ProgressHandler = std::function<void(double fraction)>;

}  // namespace tolva::TolvaCore
