#include "DeviceCapacity/SpeedCheck.hpp"

#include <cmath>

namespace tolva::DeviceCapacity {

using TolvaCore::Json;

// Timings come from measurements; a broken one must not make the estimate
// negative or not a number.
static double usable(double seconds) { return std::isnan(seconds) || seconds < 0 ? 0 : seconds; }

double SpeedCheck::minutesPerHour() const {
  const double recognition =
      (usable(secondsPerWindow) + tokensPerWindow * usable(secondsPerToken)) * windowsPerHour;
  const double separation = separationSeconds ? usable(*separationSeconds) * 3600.0 / sampleSeconds
                                              : separationShare * recognition;
  return (recognition + separation) * margin / 60.0;
}

Json SpeedCheck::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "secondsPerWindow", secondsPerWindow);
  TolvaCore::put(json, "secondsPerToken", secondsPerToken);
  TolvaCore::putOptional(json, "separationSeconds", separationSeconds);
  return json;
}

SpeedCheck SpeedCheck::fromJson(const Json& json) {
  return SpeedCheck{
      .secondsPerWindow = TolvaCore::required<double>(json, "secondsPerWindow"),
      .secondsPerToken = TolvaCore::required<double>(json, "secondsPerToken"),
      .separationSeconds = TolvaCore::optional<double>(json, "separationSeconds"),
  };
}

}  // namespace tolva::DeviceCapacity
