#pragma once
#include "DeviceCapacity/PackSpeed.hpp"
#include "DeviceCapacity/SpeedCheck.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::DeviceCapacity {

// What the application keeps about one pack's speed: the latest check and the
// last few figures measured on real transcriptions. A plain value: the owner
// reads it, changes it and writes it back under its own lock.
struct PackSpeedRecord {
  static constexpr std::size_t keptRealFigures = 3;

  std::optional<SpeedCheck> check;
  std::optional<TolvaCore::Date> checkedAt;
  // The operating system's version text at the latest check.
  std::optional<std::string> systemBuild;
  // The recognition model the latest check was made with.
  std::optional<std::string> modelID;
  // Minutes per hour of real transcriptions, oldest first.
  std::vector<double> realFigures;
  // "<system build>|<model id>" once the application rechecked by itself for
  // that pair; kept, never interpreted here.
  std::optional<std::string> automaticRecheck;

  // Stores a new check. The real figures are dropped when the system build
  // changed, when a stored model differs from a given one, or when they said
  // too slow and the new check does not. A check without a model keeps the
  // stored model.
  void record(double secondsPerWindow, double secondsPerToken, std::optional<double> separationSeconds,
              TolvaCore::Date date, const std::string& systemBuild, std::optional<std::string> modelID);

  // Appends a positive, finite figure, keeping the last three; others are
  // ignored.
  void addRealFigure(double minutesPerHour);

  std::optional<double> meanRealFigure() const;
  std::optional<double> checkMinutesPerHour() const;

  // Measured mean when there are real figures, else the check's estimate,
  // else none.
  std::optional<PackSpeed> speed() const;

  // True without a check or a stored build, on another build, or with a
  // stored model other than `modelID`.
  bool needsCheck(const std::string& systemBuild, const std::optional<std::string>& modelID) const;

  // Optional keys are left out when absent; "realFigures" is always written
  // and required when read (TolvaCore::DecodingError otherwise).
  TolvaCore::Json toJson() const;
  static PackSpeedRecord fromJson(const TolvaCore::Json& json);

  bool operator==(const PackSpeedRecord&) const = default;
};

}  // namespace tolva::DeviceCapacity
