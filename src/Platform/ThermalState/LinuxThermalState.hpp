#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/ThermalState/ThermalState.hpp"

namespace tolva::Platform {

// The kernel's thermal zones and power-profiles-daemon.
//
// Each zone under `zonesFolder` (thermal_zone*/temp and its trip points, in
// millidegrees Celsius) gives a level; the warmest zone counts:
//   critical  at or above a "hot" trip, or within 5 °C of a "critical" one;
//   serious   at or above a "passive" trip, where the kernel throttles;
//   fair      within 10 °C of the lowest passive, hot or critical trip;
//   nominal   otherwise. Trips at or below 0 are unset and pass unseen.
// power-profiles-daemon adds: the performance profile held back for heat
// ("high-operating-temperature") makes the level at least fair, and the
// "power-saver" profile sets isPowerSaving.
//
// A computer without zones, or without the daemon, answers nominal and not
// saving for what it lacks: there is nothing to read, not a failure.
class LinuxThermalState final : public ThermalState {
 public:
  // `busAddress`: where the daemon is; the system bus when none.
  explicit LinuxThermalState(std::filesystem::path zonesFolder = "/sys/class/thermal",
                             std::optional<std::string> busAddress = std::nullopt);

  ThermalReading current() const override;

 private:
  ThermalLevel zonesLevel() const;

  std::filesystem::path zonesFolder_;
  std::optional<std::string> busAddress_;
};

}  // namespace tolva::Platform
