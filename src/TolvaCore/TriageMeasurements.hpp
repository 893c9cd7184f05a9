#pragma once
#include <optional>
#include <string>

#include "TolvaCore/Json.hpp"

namespace tolva::TolvaCore {

// The measurements of one track's sound. Levels in dB are relative to full
// scale unless named otherwise.
struct TriageMeasurements {
  double durationSeconds = 0;
  double integratedLoudnessLUFS = 0;
  double truePeakDBTP = 0;
  double clippedFraction = 0;  // 0 to 1
  double dcOffsetDB = 0;
  double noiseFloorDB = 0;
  double noiseFloorJumpDB = 0;            // how far the noise level changes
  std::optional<double> humProminenceDB;  // none when no hum was found
  std::optional<double> humFrequencyHz;   // none when no hum was found
  std::optional<double> bandwidthHz;      // none when not determined
  bool hasIsolatedTransient = false;
  std::optional<std::string> sourceCodec;
  bool sourceIsLossy = false;

  bool operator==(const TriageMeasurements&) const = default;

  // The four optional fields are left out when absent and read as absent
  // when missing or null; the other nine keys are required.
  Json toJson() const;
  static TriageMeasurements fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
