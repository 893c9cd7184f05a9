#include "RecordFlowUI/PauseTimelineScale.hpp"

#include "RecordFlowUI/RecordingClock.hpp"

#include <algorithm>

namespace tolva::RecordFlowUI {

double PauseTimelineScale::totalSeconds(const std::vector<RecordingControl::RecordingPause>& pauses,
                                        double elapsedSeconds) {
  double total = std::max(elapsedSeconds, 1.0);
  // Gap lengths are clock time, so a gap may end beyond the recorded time.
  for (const auto& gap : pauses) total = std::max(total, gap.startSeconds + gap.lengthSeconds);
  return total;
}

PauseTimelineScale::Mark PauseTimelineScale::mark(const RecordingControl::RecordingPause& gap, double barWidth,
                                                  double totalSeconds) {
  constexpr double least = 3;
  return {std::min(gap.startSeconds * barWidth / totalSeconds, barWidth - least),
          std::max(gap.lengthSeconds * barWidth / totalSeconds, least)};
}

std::optional<std::string> PauseTimelineScale::summary(const std::vector<RecordingControl::RecordingPause>& pauses) {
  if (pauses.empty()) return std::nullopt;
  const auto length = RecordingClock::text(pauses.back().lengthSeconds);
  if (pauses.size() == 1) return "One gap of " + length + " is marked.";
  return std::to_string(pauses.size()) + " gaps are marked; the last was " + length + ".";
}

}  // namespace tolva::RecordFlowUI
