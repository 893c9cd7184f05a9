#pragma once
// Everything the floating recording window shows, worked out from the
// recording model's state: the status, the clock, one meter per recorded
// track, the two caution notes and which controls act.
#include "DesktopRecording/MacRecordingState.hpp"

#include <optional>
#include <string>

namespace tolva::RecordingScreens {

struct Meter {
  std::string title;
  std::string stateWord;
  double fraction = 0;  // of the bar, 0...1
  std::string accessibleName;
  bool operator==(const Meter&) const = default;
};

struct RecordingWindowView {
  std::string status;  // "Recording", "Paused", "Saving…"
  bool pausedLook = false;  // the dot and the status word in the caution colour
  std::string modeAndLanguage;
  std::string clock;
  std::optional<Meter> microphone;
  std::optional<Meter> systemSound;
  std::optional<std::string> noSoundNote;
  std::optional<std::string> otherSoundsNote;
  bool canMark = false;
  bool canPauseOrResume = false;
  std::string pauseTitle;
  bool canFinish = false;
  bool isSaving = false;  // the finish button turns into a spinner

  // `languageName` names the running request's language for the reader.
  static RecordingWindowView of(const DesktopRecording::MacRecordingState& state, const std::string& languageName);
  bool operator==(const RecordingWindowView&) const = default;
};

// The share of a level bar: empty at -60 dB and below (and paused, or for
// a level that is not a number), full at 0 dB and above, linear between.
double levelFraction(float db, bool isPaused);

}  // namespace tolva::RecordingScreens
