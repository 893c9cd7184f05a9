#pragma once
#include "Modes/PlacementAdvice.hpp"
#include "RecordingControl/FlowValues.hpp"

#include <optional>

namespace tolva::RecordingControl {

// Where to put the device for a level problem.
enum class LevelAdvice { keepInPlace, moveCloserToPatient, moveToCentreOfTable, moveCloserToLecturer, moveFurtherAway };

LevelAdvice levelAdvice(RecordingLevelState level, Modes::PlacementAdvice placement);

// Remembers the level caution the user dismissed, so it stays hidden while
// the level stays in that problem and shows again when the problem returns.
class CautionTracker {
 public:
  // The level state to warn about, or none.
  std::optional<RecordingLevelState> caution(RecordingLevelState level) const;
  void dismiss(RecordingLevelState level);
  // Called whenever the published level state changes.
  void levelChanged(RecordingLevelState level);

  std::optional<RecordingLevelState> dismissed() const { return dismissed_; }

 private:
  std::optional<RecordingLevelState> dismissed_;
};

}  // namespace tolva::RecordingControl
