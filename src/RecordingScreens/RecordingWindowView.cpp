#include "RecordingScreens/RecordingWindowView.hpp"

#include "RecordingScreens/MenuTexts.hpp"
#include "RecordingScreens/RecordingStrings.hpp"
#include "RecordingScreens/RecordingTexts.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::RecordingScreens {

namespace {

using DesktopRecording::MacRecordingState;
using Hearing = MacRecordingState::Hearing;
using Role = TolvaCore::RecordingTrackRole;

DesktopRecording::TrackLevel levelOf(const MacRecordingState& state, Role role) {
  const auto found = state.levels.find(role);
  return found == state.levels.end() ? DesktopRecording::TrackLevel{} : found->second;
}

std::string microphoneName(const MacRecordingState& state, const DesktopRecording::MacRecordingRequest& request) {
  if (request.microphoneUID)
    for (const auto& microphone : state.microphones)
      if (microphone.uid == *request.microphoneUID) return microphone.name;
  const auto chosen = state.chosenMicrophone();
  return chosen ? chosen->name : std::string();
}

std::string soundTitle(const MacRecordingState& state, const DesktopRecording::MacRecordingRequest& request) {
  const bool call = request.source == MacRecordingSource::call;
  if (!request.tapTarget.appID)
    return localized(call ? "The call · everything playing on this computer"
                          : "Computer sound · everything playing on this computer");
  std::string name = *request.tapTarget.appID;
  for (const auto& app : state.apps)
    if (app.id == *request.tapTarget.appID) {
      name = appDisplayName(app);
      break;
    }
  return localizedFormat(call ? "The call · %@" : "Computer sound · %@", {name});
}

std::string systemStateWord(const MacRecordingState& state) {
  if (state.isPaused) return localized("Paused");
  switch (state.hearing) {
    case Hearing::nothingPlaying: return localized("Nothing playing");
    case Hearing::notHearing:
    case Hearing::stalled: return localized("No sound");
    case Hearing::waiting:
    case Hearing::hearing: break;
  }
  return levelTitle(levelOf(state, Role::system).state);
}

}  // namespace

double levelFraction(float db, bool isPaused) {
  const double x = isPaused ? -60.0 : double(db);
  if (!std::isfinite(x)) return 0;
  const double share = (x + 60) / 60;
  return share >= 0 ? std::min(share, 1.0) : 0;
}

RecordingWindowView RecordingWindowView::of(const MacRecordingState& state, const std::string& languageName) {
  using Phase = MacRecordingState::Phase;
  RecordingWindowView view;
  const auto request = state.running.value_or(state.request());
  const bool recording = state.phase == Phase::recording;
  view.isSaving = state.phase == Phase::finishing;
  view.pausedLook = state.isPaused;
  view.status = localized(view.isSaving ? "Saving…" : state.isPaused ? "Paused" : "Recording");
  view.modeAndLanguage = modeTitle(request.mode) + " · " + languageName;
  view.clock = elapsedClockText(state.elapsedSeconds);

  if (DesktopRecording::usesMicrophone(request.source)) {
    const auto level = levelOf(state, Role::microphone);
    const auto prefix = request.source == MacRecordingSource::call ? "You · %@" : "Microphone · %@";
    view.microphone = Meter{localizedFormat(prefix, {microphoneName(state, request)}),
                            state.isPaused ? localized("Paused") : levelTitle(level.state),
                            levelFraction(level.db, state.isPaused), localized("Microphone level")};
  }
  if (DesktopRecording::recordsSystemAudio(request.source)) {
    const bool call = request.source == MacRecordingSource::call;
    view.systemSound = Meter{soundTitle(state, request), systemStateWord(state),
                             levelFraction(levelOf(state, Role::system).db, state.isPaused),
                             localized(call ? "Call level" : "Computer sound level")};
  }
  if (state.hearsNothing())
    view.noSoundNote = localizedFormat(
        request.source == MacRecordingSource::call
            ? "%@ hears no sound from this computer. Check that the call is playing, and that recording the computer's "
              "sound is allowed."
            : "%@ hears no sound from this computer. Check that the sound is playing, and that recording the "
              "computer's sound is allowed.",
        {productName});
  if (state.recordsOtherSounds())
    view.otherSoundsNote = localized(
        "Other sounds on this computer are recorded too, such as notifications and music. Choose one app in the menu "
        "to record only that.");

  view.canMark = recording && !state.isPaused;
  view.canPauseOrResume = recording;
  view.pauseTitle = localized(state.isPaused ? "Resume" : "Pause");
  view.canFinish = recording;
  return view;
}

}  // namespace tolva::RecordingScreens
