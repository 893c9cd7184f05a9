#pragma once
#include <cstdint>

namespace tolva::Capture {

// The level of one 0.1 s window, in dB relative to full scale.
struct LevelReading {
  float rmsDB = -120;
  float peakDB = -120;
  bool operator==(const LevelReading&) const = default;
};

// The verdict shown beside a track's level.
enum class LevelState { fine, tooQuiet, clipping };

namespace LevelThresholds {
inline constexpr double windowSeconds = 0.1;
inline constexpr float tooQuietDB = -45;
inline constexpr double holdSeconds = 5.0;
inline constexpr double minimumSpeechSeconds = 0.5;
inline constexpr float speechMarginDB = 8;
inline constexpr double floorSeconds = 30.0;
inline constexpr double floorWarmUpSeconds = 2.0;
inline constexpr double floorPercentile = 0.1;
inline constexpr float clippingPeakDB = -0.2f;
inline constexpr double clippingHoldSeconds = 2.0;
inline constexpr float silenceFloorDB = -120;
}  // namespace LevelThresholds

}  // namespace tolva::Capture
