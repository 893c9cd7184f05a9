#pragma once
#include <string>

#include "Platform/SleepInhibitor/SleepHold.hpp"

namespace tolva::Platform {

// Keeps the computer from going idle or to sleep while long work runs.
class SleepInhibitor {
 public:
  virtual ~SleepInhibitor() = default;
  // Takes a hold that blocks idling and sleep, `reason` being what the
  // desktop shows the user. Throws BusError when the hold cannot be taken;
  // safe from any thread.
  virtual SleepHold hold(const std::string& reason) = 0;
};

}  // namespace tolva::Platform
