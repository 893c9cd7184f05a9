#include "RecordFlowUI/RecordingScreenTexts.hpp"

#include "RecordFlowUI/RecordingClock.hpp"

#include <algorithm>

namespace tolva::RecordFlowUI {

using RecordingControl::LevelAdvice;
using RecordingControl::RecordingLevelState;
using RecordingControl::RecordingStopReason;
using TolvaCore::Marker;
using TolvaCore::RecordingMode;
using TolvaCore::SessionType;

std::string contextLine(const RecordingControl::RecordingContext& context) {
  std::string suffix;
  switch (context.mode) {
    case RecordingMode::session:
      switch (context.sessionType) {
        case SessionType::individual: suffix = " \u00B7 individual session"; break;
        case SessionType::couple: suffix = " \u00B7 couple session"; break;
        case SessionType::family: suffix = " \u00B7 family session"; break;
      }
      break;
    case RecordingMode::meeting: suffix = " \u00B7 meeting"; break;
    case RecordingMode::lecture: suffix = " \u00B7 lecture"; break;
    case RecordingMode::conversation: suffix = " \u00B7 conversation"; break;
  }
  return context.folderName + suffix;
}

std::string statusText(const RecordingHold& hold, bool isFinishing) {
  if (isFinishing) return "Saving the recording";
  if (hold.isStopped()) return "Stopped";
  if (!hold.isHeld()) return "Recording";
  if (auto* interrupted = std::get_if<RecordingHold::Interrupted>(&hold.value)) {
    return interrupted->byCall ? "Paused \u00B7 phone call" : "Paused \u00B7 another app";
  }
  return "Paused";
}

int clockPointSize(double elapsedSeconds) { return RecordingClock::showsHours(elapsedSeconds) ? 68 : 76; }

std::optional<std::string> pausedForText(const RecordingHold& hold, std::optional<double> heldSeconds) {
  if (!hold.isHeld() || !heldSeconds) return std::nullopt;
  return "Paused for " + RecordingClock::text(std::max(0.0, *heldSeconds));
}

std::string resumedNote(const RecordingControl::RecordingPause& gap) {
  const auto length = RecordingClock::text(gap.lengthSeconds);
  return gap.byCall ? "The recording carried on after the call. The " + length + " gap is marked."
                    : "The recording carried on. The " + length + " gap is marked.";
}

std::string levelValueText(RecordingLevelState state) {
  switch (state) {
    case RecordingLevelState::fine: return "Sounds good";
    case RecordingLevelState::tooQuiet: return "Too quiet";
    case RecordingLevelState::clipping: return "Too loud";
  }
  return {};
}

double levelFraction(float levelDB, bool isInterrupted) { return isInterrupted ? 0 : LevelScale::fraction(levelDB); }

std::string adviceText(LevelAdvice advice, bool therapy) {
  switch (advice) {
    case LevelAdvice::keepInPlace: return "Sounds good";
    case LevelAdvice::moveCloserToPatient:
      return therapy ? "The sound has been quiet for a while. You can move the phone a little closer to the patient."
                     : "The sound has been quiet for a while. You can move the phone a little closer to the quieter "
                       "speaker.";
    case LevelAdvice::moveToCentreOfTable:
      return "Some of the participants sound quiet. You can move the phone to the middle of the table.";
    case LevelAdvice::moveCloserToLecturer: return "The lecturer sounds quiet. You can move the phone a little closer.";
    case LevelAdvice::moveFurtherAway:
      return "The sound is too loud and gets distorted. You can move the phone a little further away.";
  }
  return {};
}

std::optional<std::string> lowSpaceText(const DeviceCapacity::RecordingSpace::Condition& space, bool isFinishing) {
  auto* low = std::get_if<DeviceCapacity::RecordingSpace::Condition::RunningLow>(&space.value);
  if (!low || isFinishing) return std::nullopt;
  return "This iPhone is almost out of space. About " + std::to_string(low->minutes) +
         " minutes of recording are left; then the recording ends and is saved.";
}

InterruptionBanner interruptionBanner(bool byCall, bool resumesItself) {
  InterruptionBanner banner;
  banner.symbol = byCall ? "phone" : "mic.slash";
  banner.title = byCall ? "A phone call paused the recording" : "Another app is using the microphone";
  if (!resumesItself) {
    banner.detail =
        "The recording will not carry on by itself. Everything recorded until now is saved; carry on when you are "
        "ready.";
  } else if (byCall) {
    banner.detail =
        "It carries on by itself when the call ends. Everything recorded until now is saved, and the gap will be "
        "marked in the transcript.";
  } else {
    banner.detail =
        "It carries on by itself when the other app lets go. Everything recorded until now is saved, and the gap "
        "will be marked in the transcript.";
  }
  return banner;
}

std::string chapterTitle(const RecordingControl::ChapterRow& row) {
  const auto number = "Chapter " + std::to_string(row.number);
  if (row.isCurrent) return number + " \u00B7 now";
  if (row.title) return number + " \u00B7 " + *row.title;
  if (row.number == 1) return number + " \u00B7 opening";
  return number;
}

std::string stoppedReasonText(RecordingStopReason reason) {
  switch (reason) {
    case RecordingStopReason::storage: return "This iPhone did not let Tolva store more of the recording.";
    case RecordingStopReason::microphone: return "The microphone did not come back after another app used it.";
    case RecordingStopReason::noSound: return "No sound arrived from the microphone.";
  }
  return {};
}

std::string savedText(double elapsedSeconds) { return RecordingClock::text(elapsedSeconds) + " saved on this iPhone"; }

std::optional<std::string> markerSummary(const std::vector<Marker>& markers, bool showsChapters) {
  const auto counted = showsChapters ? Marker::Kind::audienceQuestion : Marker::Kind::moment;
  const auto count = std::count_if(markers.begin(), markers.end(), [&](const Marker& m) { return m.kind == counted; });
  if (count == 0) return std::nullopt;
  return std::to_string(count) + (showsChapters ? " audience questions marked" : " moments marked");
}

int buttonRowLeastWidth(const std::vector<Marker::Kind>& kinds) { return kinds.size() > 1 ? 420 : 310; }

MarkerButton markerButton(Marker::Kind kind) {
  switch (kind) {
    case Marker::Kind::moment: return {"Mark this moment", "bookmark"};
    case Marker::Kind::chapter: return {"New chapter", "bookmark"};
    case Marker::Kind::audienceQuestion: return {"Audience question", "bubble.left"};
  }
  return {};
}

std::string holdToFinishTitle(RecordingMode mode, bool therapy, bool isFinishing) {
  if (isFinishing) return "Saving the recording";
  switch (mode) {
    case RecordingMode::session:
      return therapy ? "Press and hold to end the session" : "Press and hold to end the recording";
    case RecordingMode::meeting: return "Press and hold to end the meeting";
    case RecordingMode::lecture: return "Press and hold to end the lecture";
    case RecordingMode::conversation: return "Press and hold to end the conversation";
  }
  return {};
}

std::string carryOnTitle(const RecordingHold& hold) {
  return hold.isStopped() ? "Carry on recording in the same recording" : "Carry on recording now";
}

}  // namespace tolva::RecordFlowUI
