#pragma once
#include "TolvaCore/Json.hpp"

#include <optional>

namespace tolva::DeviceCapacity {

// One speed check: the recogniser and the separator timed on a short test
// sound, from which the minutes per hour of a whole transcription are
// estimated with a fixed model of one.
struct SpeedCheck {
  // Seconds of test sound that `separationSeconds` covers.
  static constexpr double sampleSeconds = 30.0;
  // Recognition windows in an hour of sound.
  static constexpr double windowsPerHour = 193.0;
  // Decoded tokens per window.
  static constexpr double tokensPerWindow = 93.0;
  // Factor applied to the whole estimate.
  static constexpr double margin = 1.1;
  // Separation time as a share of recognition time when it was not measured.
  static constexpr double separationShare = 0.15;

  double secondsPerWindow = 0;
  double secondsPerToken = 0;
  std::optional<double> separationSeconds;

  // (R + S) * margin / 60 with R = (window + tokens * token) * windows and
  // S = measured separation scaled to an hour, else R * share. A negative or
  // not-a-number input counts as 0.
  double minutesPerHour() const;

  // {"secondsPerWindow", "secondsPerToken", "separationSeconds"}; the last is
  // left out when absent. Reading throws TolvaCore::DecodingError.
  TolvaCore::Json toJson() const;
  static SpeedCheck fromJson(const TolvaCore::Json& json);

  bool operator==(const SpeedCheck&) const = default;
};

}  // namespace tolva::DeviceCapacity
