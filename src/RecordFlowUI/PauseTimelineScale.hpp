#pragma once
#include "RecordingControl/RecordingHold.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordFlowUI {

// Where the gaps of a recording sit on the pause timeline's bar.
struct PauseTimelineScale {
  // Seconds the bar stands for: the elapsed time or the furthest gap end,
  // at least 1.
  static double totalSeconds(const std::vector<RecordingControl::RecordingPause>& pauses, double elapsedSeconds);

  struct Mark {
    double x = 0;
    double width = 0;
    bool operator==(const Mark&) const = default;
  };
  // A mark at least 3 points wide whose left edge stays 3 points inside the bar.
  static Mark mark(const RecordingControl::RecordingPause& gap, double barWidth, double totalSeconds);

  // "One gap of 1:15 is marked." or "3 gaps are marked; the last was 1:02:05."
  static std::optional<std::string> summary(const std::vector<RecordingControl::RecordingPause>& pauses);
};

}  // namespace tolva::RecordFlowUI
