#include "Platform/ThermalState/LinuxThermalState.hpp"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "Platform/SdBus/BusConnection.hpp"

namespace tolva::Platform {

namespace fs = std::filesystem;

namespace {

constexpr long fairMargin = 10'000;      // millidegrees below the first throttling trip
constexpr long criticalMargin = 5'000;   // millidegrees below the shutdown trip

std::optional<std::string> firstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return line;
}

std::optional<long> millidegrees(const fs::path& file) {
  const auto line = firstLine(file);
  if (!line) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(line->c_str(), &end, 10);
  if (end == line->c_str()) return std::nullopt;
  return value;
}

ThermalLevel zoneLevel(const fs::path& zone) {
  const auto temperature = millidegrees(zone / "temp");
  if (!temperature) return ThermalLevel::nominal;
  auto level = ThermalLevel::nominal;
  std::optional<long> lowestThrottle;
  for (int trip = 0;; ++trip) {
    const auto prefix = zone / ("trip_point_" + std::to_string(trip));
    const auto type = firstLine(prefix.string() + "_type");
    if (!type) break;
    const auto limit = millidegrees(prefix.string() + "_temp");
    if (!limit || *limit <= 0) continue;
    auto reached = ThermalLevel::nominal;
    if (*type == "critical") {
      reached = *temperature >= *limit - criticalMargin ? ThermalLevel::critical : ThermalLevel::nominal;
    } else if (*type == "hot") {
      reached = *temperature >= *limit ? ThermalLevel::critical : ThermalLevel::nominal;
    } else if (*type == "passive") {
      reached = *temperature >= *limit ? ThermalLevel::serious : ThermalLevel::nominal;
    } else {
      continue;  // "active" trips only start fans
    }
    level = std::max(level, reached);
    lowestThrottle = std::min(lowestThrottle.value_or(*limit), *limit);
  }
  if (lowestThrottle && *temperature >= *lowestThrottle - fairMargin) level = std::max(level, ThermalLevel::fair);
  return level;
}

// One of the daemon's text properties; none when the daemon does not answer.
std::optional<std::string> powerProperty(const BusConnection& bus, const char* name) {
  char* value = nullptr;
  if (sd_bus_get_property_string(bus.get(), "net.hadess.PowerProfiles", "/net/hadess/PowerProfiles",
                                 "net.hadess.PowerProfiles", name, nullptr, &value) < 0)
    return std::nullopt;
  std::string text(value);
  std::free(value);
  return text;
}

}  // namespace

LinuxThermalState::LinuxThermalState(fs::path zonesFolder, std::optional<std::string> busAddress)
    : zonesFolder_(std::move(zonesFolder)), busAddress_(std::move(busAddress)) {}

ThermalLevel LinuxThermalState::zonesLevel() const {
  auto level = ThermalLevel::nominal;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(zonesFolder_, error)) {
    if (entry.path().filename().string().rfind("thermal_zone", 0) != 0) continue;
    level = std::max(level, zoneLevel(entry.path()));
  }
  return level;
}

ThermalReading LinuxThermalState::current() const {
  ThermalReading reading{zonesLevel(), false};
  std::optional<BusConnection> bus;
  try {
    bus.emplace(busAddress_);
  } catch (const BusError&) {
    return reading;  // no bus: a computer without power profiles
  }
  if (powerProperty(*bus, "PerformanceDegraded") == "high-operating-temperature")
    reading.level = std::max(reading.level, ThermalLevel::fair);
  reading.isPowerSaving = powerProperty(*bus, "ActiveProfile") == "power-saver";
  return reading;
}

}  // namespace tolva::Platform
