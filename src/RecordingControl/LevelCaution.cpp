#include "RecordingControl/LevelCaution.hpp"

namespace tolva::RecordingControl {

LevelAdvice levelAdvice(RecordingLevelState level, Modes::PlacementAdvice placement) {
  switch (level) {
    case RecordingLevelState::fine:
      return LevelAdvice::keepInPlace;
    case RecordingLevelState::clipping:
      return LevelAdvice::moveFurtherAway;
    case RecordingLevelState::tooQuiet:
      break;
  }
  switch (placement) {
    case Modes::PlacementAdvice::nearQuieterSpeaker:
      return LevelAdvice::moveCloserToPatient;
    case Modes::PlacementAdvice::centreOfTable:
      return LevelAdvice::moveToCentreOfTable;
    case Modes::PlacementAdvice::nearLecturer:
      return LevelAdvice::moveCloserToLecturer;
  }
  return LevelAdvice::keepInPlace;
}

std::optional<RecordingLevelState> CautionTracker::caution(RecordingLevelState level) const {
  if (level == RecordingLevelState::fine || level == dismissed_) return std::nullopt;
  return level;
}

void CautionTracker::dismiss(RecordingLevelState level) {
  dismissed_ = level == RecordingLevelState::fine ? std::nullopt : std::optional(level);
}

void CautionTracker::levelChanged(RecordingLevelState level) {
  if (level == RecordingLevelState::fine || level != dismissed_) dismissed_.reset();
}

}  // namespace tolva::RecordingControl
