#pragma once
// What the live recording screen says and shows for the recorder's state.
#include "DeviceCapacity/RecordingSpace.hpp"
#include "RecordingControl/ChapterRow.hpp"
#include "RecordingControl/FlowValues.hpp"
#include "RecordingControl/LevelCaution.hpp"
#include "RecordingControl/RecordingHold.hpp"
#include "TolvaCore/Marker.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordFlowUI {

using RecordingControl::RecordingHold;

// "N. S. · individual session"
std::string contextLine(const RecordingControl::RecordingContext& context);
std::string statusText(const RecordingHold& hold, bool isFinishing);
// 76 points, 68 from one hour on.
int clockPointSize(double elapsedSeconds);
// "Paused for m:ss" while held with a known start; none shows the lock line.
std::optional<std::string> pausedForText(const RecordingHold& hold, std::optional<double> heldSeconds);
std::string resumedNote(const RecordingControl::RecordingPause& gap);
std::string levelValueText(RecordingControl::RecordingLevelState state);
// The bar stays empty while interrupted.
double levelFraction(float levelDB, bool isInterrupted);
std::string adviceText(RecordingControl::LevelAdvice advice, bool usesTherapyWording);
// The low-space warning, shown only while running low and not finishing.
std::optional<std::string> lowSpaceText(const DeviceCapacity::RecordingSpace::Condition& space, bool isFinishing);

struct InterruptionBanner {
  std::string symbol;
  std::string title;
  std::string detail;
  bool operator==(const InterruptionBanner&) const = default;
};
InterruptionBanner interruptionBanner(bool byCall, bool resumesItself);

std::string chapterTitle(const RecordingControl::ChapterRow& row);
std::string stoppedReasonText(RecordingControl::RecordingStopReason reason);
std::string savedText(double elapsedSeconds);

// "3 moments marked", or audience questions where chapters show; none for 0.
std::optional<std::string> markerSummary(const std::vector<TolvaCore::Marker>& markers, bool showsChapters);
// The least width of the button row before it stacks.
int buttonRowLeastWidth(const std::vector<TolvaCore::Marker::Kind>& kinds);
struct MarkerButton {
  std::string title;
  std::string symbol;
  bool operator==(const MarkerButton&) const = default;
};
MarkerButton markerButton(TolvaCore::Marker::Kind kind);
std::string holdToFinishTitle(TolvaCore::RecordingMode mode, bool usesTherapyWording, bool isFinishing);
std::string carryOnTitle(const RecordingHold& hold);

}  // namespace tolva::RecordFlowUI
