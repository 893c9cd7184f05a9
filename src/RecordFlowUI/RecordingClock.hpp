#pragma once
#include <string>

namespace tolva::RecordFlowUI {

// The elapsed-time text of the touch screens.
struct RecordingClock {
  // Whole seconds (floor; negative, NaN and infinite count as 0) as
  // "m:ss", or "h:mm:ss" from one hour on.
  static std::string text(double seconds);
  // The raw value is at or above one hour.
  static bool showsHours(double seconds);
};

// How full a level bar is for a level in decibels.
struct LevelScale {
  static constexpr float floorDB = -60;
  // Linear from `floorDB` (empty) to 0 dB (full), clamped; 0 when not finite.
  static double fraction(float dB);
};

}  // namespace tolva::RecordFlowUI
