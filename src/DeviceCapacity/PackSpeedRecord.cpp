#include "DeviceCapacity/PackSpeedRecord.hpp"

#include "DeviceCapacity/ProcessingSpeed.hpp"

#include <cmath>
#include <numeric>

namespace tolva::DeviceCapacity {

using TolvaCore::Json;

void PackSpeedRecord::record(double secondsPerWindow, double secondsPerToken,
                             std::optional<double> separationSeconds, TolvaCore::Date date,
                             const std::string& newSystemBuild, std::optional<std::string> newModelID) {
  const SpeedCheck newCheck{secondsPerWindow, secondsPerToken, separationSeconds};
  const double estimate = newCheck.minutesPerHour();
  const auto mean = meanRealFigure();
  const bool dropFigures =
      (systemBuild && *systemBuild != newSystemBuild) || (modelID && newModelID && *modelID != *newModelID) ||
      (mean && *mean > ProcessingSpeed::tooSlowAbove && !(estimate > ProcessingSpeed::tooSlowAbove));
  if (dropFigures) realFigures.clear();

  check = newCheck;
  checkedAt = date;
  systemBuild = newSystemBuild;
  if (newModelID) modelID = std::move(newModelID);
}

void PackSpeedRecord::addRealFigure(double minutesPerHour) {
  if (!std::isfinite(minutesPerHour) || minutesPerHour <= 0) return;
  realFigures.push_back(minutesPerHour);
  if (realFigures.size() > keptRealFigures)
    realFigures.erase(realFigures.begin(), realFigures.end() - keptRealFigures);
}

std::optional<double> PackSpeedRecord::meanRealFigure() const {
  if (realFigures.empty()) return std::nullopt;
  return std::accumulate(realFigures.begin(), realFigures.end(), 0.0) / static_cast<double>(realFigures.size());
}

std::optional<double> PackSpeedRecord::checkMinutesPerHour() const {
  if (!check) return std::nullopt;
  return check->minutesPerHour();
}

std::optional<PackSpeed> PackSpeedRecord::speed() const {
  if (const auto mean = meanRealFigure()) return PackSpeed{*mean, true};
  if (const auto estimate = checkMinutesPerHour()) return PackSpeed{*estimate, false};
  return std::nullopt;
}

bool PackSpeedRecord::needsCheck(const std::string& currentSystemBuild,
                                 const std::optional<std::string>& currentModelID) const {
  if (!check || !systemBuild || *systemBuild != currentSystemBuild) return true;
  return modelID && modelID != currentModelID;
}

Json PackSpeedRecord::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "check", check);
  TolvaCore::putOptional(json, "checkedAt", checkedAt);
  TolvaCore::putOptional(json, "systemBuild", systemBuild);
  TolvaCore::putOptional(json, "modelID", modelID);
  TolvaCore::put(json, "realFigures", realFigures);
  TolvaCore::putOptional(json, "automaticRecheck", automaticRecheck);
  return json;
}

PackSpeedRecord PackSpeedRecord::fromJson(const Json& json) {
  return PackSpeedRecord{
      .check = TolvaCore::optional<SpeedCheck>(json, "check"),
      .checkedAt = TolvaCore::optional<TolvaCore::Date>(json, "checkedAt"),
      .systemBuild = TolvaCore::optional<std::string>(json, "systemBuild"),
      .modelID = TolvaCore::optional<std::string>(json, "modelID"),
      .realFigures = TolvaCore::required<std::vector<double>>(json, "realFigures"),
      .automaticRecheck = TolvaCore::optional<std::string>(json, "automaticRecheck"),
  };
}

}  // namespace tolva::DeviceCapacity
