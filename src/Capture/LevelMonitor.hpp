#pragma once
#include "Capture/LevelReading.hpp"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tolva::Capture {

// Follows a track's window levels: estimates the noise floor, marks speech,
// judges whether recent speech is too quiet, and holds a clipping verdict
// for a while after a peak near full scale. A plain value; never reset.
struct LevelMonitor {
  struct Window {
    float rmsDB = 0;
    bool isSpeech = false;
    bool operator==(const Window&) const = default;
  };

  LevelState state = LevelState::fine;
  std::optional<float> noiseFloorDB;
  std::int64_t floorCapacity = 0;
  std::int64_t floorWarmUp = 0;
  std::int64_t holdCapacity = 0;
  std::int64_t minimumSpeech = 0;
  std::int64_t clippingHold = 0;
  std::deque<float> floorHistory;
  std::deque<Window> recent;
  std::optional<std::int64_t> windowsSinceClip;
  LevelState loudness = LevelState::fine;

  // Window counts from the spans of LevelThresholds at windows of
  // `windowSeconds`: max(1, span / windowSeconds rounded half away from zero).
  explicit LevelMonitor(double windowSeconds);

  // The state to show after one more window.
  LevelState update(float rmsDB, float peakDB);

  // The value at index round(p × (count − 1)) of the sorted values, halves
  // away from zero, clamped. `values` must not be empty.
  static float percentile(double p, std::vector<float> values);
};

}  // namespace tolva::Capture
