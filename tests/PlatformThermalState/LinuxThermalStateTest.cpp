#include "Platform/ThermalState/LinuxThermalState.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "StandInPowerProfiles.hpp"
#include "Support/PrivateSession.hpp"
#include "Support/TempFolder.hpp"

using tolva::Platform::LinuxThermalState;
using tolva::Platform::ThermalLevel;
using tolva::Platform::ThermalReading;

namespace {

struct Trip {
  std::string type;
  long millidegrees;
};
struct Zone {
  long millidegrees;
  std::vector<Trip> trips;
};

// Writes the zones as the kernel shows them, with a cooling device beside
// them that must be passed over.
void writeZones(const std::filesystem::path& root, const std::vector<Zone>& zones) {
  std::filesystem::create_directories(root / "cooling_device0");
  std::ofstream(root / "cooling_device0" / "temp") << "200000\n";
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const auto folder = root / ("thermal_zone" + std::to_string(z));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "temp") << zones[z].millidegrees << "\n";
    for (std::size_t t = 0; t < zones[z].trips.size(); ++t) {
      const auto prefix = folder / ("trip_point_" + std::to_string(t));
      std::ofstream(prefix.string() + "_type") << zones[z].trips[t].type << "\n";
      std::ofstream(prefix.string() + "_temp") << zones[z].trips[t].millidegrees << "\n";
    }
  }
}

const std::string noBus = "unix:path=/nonexistent/tolva-bus";

}  // namespace

TEST(LinuxThermalStateTest, TheWarmestZoneSetsTheLevelByItsTripPoints) {
  const std::vector<Trip> laptop{{"active", 50'000}, {"passive", 90'000}, {"hot", 100'000}, {"critical", 110'000}};
  struct Case {
    const char* name;
    std::vector<Zone> zones;
    ThermalLevel expected;
  } cases[] = {
      {"no zones", {}, ThermalLevel::nominal},
      {"cool, fans only", {{60'000, laptop}}, ThermalLevel::nominal},
      {"just short of the fair margin", {{79'999, laptop}}, ThermalLevel::nominal},
      {"within 10 °C of throttling", {{80'000, laptop}}, ThermalLevel::fair},
      {"throttling", {{90'000, laptop}}, ThermalLevel::serious},
      {"hot", {{100'000, laptop}}, ThermalLevel::critical},
      {"near shutdown without a hot trip", {{105'000, {{"critical", 110'000}}}}, ThermalLevel::critical},
      {"the warmer of two zones", {{40'000, laptop}, {91'000, laptop}}, ThermalLevel::serious},
      {"unset trips pass unseen", {{95'000, {{"passive", 0}, {"critical", -273'200}}}}, ThermalLevel::nominal},
      {"no trips at all", {{120'000, {}}}, ThermalLevel::nominal},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    writeZones(folder.path(), c.zones);
    EXPECT_EQ(LinuxThermalState(folder.path(), noBus).current(), (ThermalReading{c.expected, false})) << c.name;
  }
}

TEST(LinuxThermalStateTest, PowerProfilesAddHeatAndPowerSaving) {
  PrivateSession session("tolva-thermal");
  TempFolder zones;
  writeZones(zones.path(), {{40'000, {{"passive", 90'000}}}});
  struct Case {
    const char* active;
    const char* degraded;
    ThermalReading expected;
  } cases[] = {
      {"balanced", "", {ThermalLevel::nominal, false}},
      {"power-saver", "", {ThermalLevel::nominal, true}},
      {"performance", "high-operating-temperature", {ThermalLevel::fair, false}},
      {"performance", "lap-detected", {ThermalLevel::nominal, false}},
  };
  for (const auto& c : cases) {
    StandInPowerProfiles profiles(session.busAddress(), c.active, c.degraded);
    EXPECT_EQ(LinuxThermalState(zones.path(), session.busAddress()).current(), c.expected) << c.active << " " << c.degraded;
  }
  // Without the daemon the zones alone answer.
  EXPECT_EQ(LinuxThermalState(zones.path(), session.busAddress()).current(), (ThermalReading{}));
}
