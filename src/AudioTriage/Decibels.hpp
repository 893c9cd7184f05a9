#pragma once
#include <algorithm>
#include <cmath>

#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

// 10 log10 of a mean square, floored at -120 dB; -120 when there is no
// energy to measure (zero, negative from rounding, or not a number).
inline double powerDB(double meanSquare) {
  return meanSquare > 0 ? std::max(10 * std::log10(meanSquare), TriageThresholds::floorDB)
                        : TriageThresholds::floorDB;
}

// 20 log10 of a magnitude, floored the same way.
inline double magnitudeDB(double magnitude) {
  return magnitude > 0 ? std::max(20 * std::log10(magnitude), TriageThresholds::floorDB)
                       : TriageThresholds::floorDB;
}

}  // namespace tolva::AudioTriage
