#pragma once
#include "Platform/ThermalState/ThermalState.hpp"

namespace tolva::JobCenter {

// What the computer's warmth does to a running job: it pauses when the
// computer runs serious or critical, or already fair while the user saves
// power; it counts as slowed for heat when fair and going on.
struct ThermalPolicy {
  static bool pauses(const Platform::ThermalReading& reading) {
    using Platform::ThermalLevel;
    return reading.level >= ThermalLevel::serious ||
           (reading.level == ThermalLevel::fair && reading.isPowerSaving);
  }
  static bool slows(const Platform::ThermalReading& reading) {
    return reading.level == Platform::ThermalLevel::fair && !pauses(reading);
  }
};

}  // namespace tolva::JobCenter
