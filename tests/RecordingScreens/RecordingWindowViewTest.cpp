#include "RecordingScreens/RecordingWindowView.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tolva::RecordingScreens {
namespace {

using DesktopRecording::MacRecordingState;
using Hearing = MacRecordingState::Hearing;
using Phase = MacRecordingState::Phase;
using Role = TolvaCore::RecordingTrackRole;
using Source = DesktopRecording::MacRecordingSource;
using Transport = SystemAudio::AudioDeviceInfo::Transport;

// A call of one application through a USB microphone, recording.
MacRecordingState recording(Source source) {
  MacRecordingState state;
  state.microphones = {{1, "usb", "Desk Mic", Transport::usb, false}, {2, "built-in", "Built-in", Transport::builtIn, true}};
  state.apps = {{"org.jitsi", "Jitsi", false, true}, {"web", "Firefox", true, true}};
  state.phase = Phase::recording;
  state.running = DesktopRecording::MacRecordingRequest{};
  state.running->source = source;
  state.running->microphoneUID = "usb";
  state.running->tapTarget = SystemAudio::TapTarget::app("org.jitsi");
  state.elapsedSeconds = 754.6;
  state.levels = {{Role::microphone, {-30, Capture::LevelState::tooQuiet}}, {Role::system, {-6, Capture::LevelState::clipping}}};
  state.hearing = Hearing::hearing;
  return state;
}

TEST(RecordingWindowView, LevelBarsAreLinearInDecibelsBetweenSilenceAndFull) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, double> cases[] = {{-120, 0}, {-60, 0}, {-30, 0.5}, {-15, 0.75}, {0, 1}, {6, 1}, {nan, 0}};
  for (const auto& [db, fraction] : cases) EXPECT_DOUBLE_EQ(levelFraction(db, false), fraction) << db;
  EXPECT_DOUBLE_EQ(levelFraction(0, true), 0);
}

TEST(RecordingWindowView, ACallShowsBothMetersWithItsNamesAndControls) {
  const auto view = RecordingWindowView::of(recording(Source::call), "English");
  EXPECT_EQ(view.status, "Recording");
  EXPECT_FALSE(view.pausedLook);
  EXPECT_EQ(view.modeAndLanguage, "Meeting · English");
  EXPECT_EQ(view.clock, "12:34");
  EXPECT_EQ(view.microphone, (Meter{"You · Desk Mic", "Quiet", 0.5, "Microphone level"}));
  EXPECT_EQ(view.systemSound, (Meter{"The call · Jitsi", "Too loud", 0.9, "Call level"}));
  EXPECT_FALSE(view.noSoundNote);
  EXPECT_FALSE(view.otherSoundsNote);
  EXPECT_TRUE(view.canMark && view.canPauseOrResume && view.canFinish);
  EXPECT_EQ(view.pauseTitle, "Pause");
  EXPECT_FALSE(view.isSaving);
}

TEST(RecordingWindowView, PausedSavingAndSilentStates) {
  auto paused = recording(Source::call);
  paused.isPaused = true;
  paused.hearing = Hearing::notHearing;
  auto view = RecordingWindowView::of(paused, "English");
  EXPECT_EQ(view.status, "Paused");
  EXPECT_TRUE(view.pausedLook);
  EXPECT_EQ(view.microphone->stateWord, "Paused");
  EXPECT_EQ(view.systemSound->stateWord, "Paused");
  EXPECT_EQ(view.microphone->fraction, 0);
  EXPECT_EQ(view.systemSound->fraction, 0);
  EXPECT_FALSE(view.noSoundNote);  // not while paused
  EXPECT_FALSE(view.canMark);
  EXPECT_TRUE(view.canPauseOrResume);
  EXPECT_EQ(view.pauseTitle, "Resume");

  auto saving = paused;
  saving.phase = Phase::finishing;
  view = RecordingWindowView::of(saving, "English");
  EXPECT_EQ(view.status, "Saving…");
  EXPECT_TRUE(view.pausedLook);
  EXPECT_TRUE(view.isSaving);
  EXPECT_FALSE(view.canMark || view.canPauseOrResume || view.canFinish);

  struct Case {
    Hearing hearing;
    const char* word;
    bool note;
  };
  for (const auto& c : {Case{Hearing::waiting, "Too loud", false}, Case{Hearing::nothingPlaying, "Nothing playing", false},
                        Case{Hearing::notHearing, "No sound", true}, Case{Hearing::stalled, "No sound", true}}) {
    auto silent = recording(Source::macSoundOnly);
    silent.hearing = c.hearing;
    view = RecordingWindowView::of(silent, "English");
    EXPECT_EQ(view.systemSound->stateWord, c.word);
    EXPECT_EQ(view.noSoundNote.has_value(), c.note);
  }
  EXPECT_EQ(*view.noSoundNote,
            "Tolva hears no sound from this computer. Check that the sound is playing, and that recording the computer's "
            "sound is allowed.");
}

TEST(RecordingWindowView, OneSourceShowsOneMeterAndEverythingWarnsOfOtherSounds) {
  auto microphone = recording(Source::microphoneOnly);
  microphone.running->microphoneUID = "gone";
  microphone.hearing = Hearing::notHearing;
  auto view = RecordingWindowView::of(microphone, "English");
  EXPECT_FALSE(view.systemSound);
  EXPECT_EQ(view.microphone->title, "Microphone · Built-in");  // the chosen one, as the listed one is gone
  EXPECT_FALSE(view.noSoundNote || view.otherSoundsNote);
  microphone.microphones.clear();
  EXPECT_EQ(RecordingWindowView::of(microphone, "English").microphone->title, "Microphone · ");

  auto sound = recording(Source::macSoundOnly);
  sound.running->tapTarget = SystemAudio::TapTarget::everythingExceptTolva();
  sound.levels.clear();
  view = RecordingWindowView::of(sound, "English");
  EXPECT_FALSE(view.microphone);
  EXPECT_EQ(view.systemSound, (Meter{"Computer sound · everything playing on this computer", "Good", 0,
                                     "Computer sound level"}));
  EXPECT_TRUE(view.otherSoundsNote);
  sound.running->tapTarget = SystemAudio::TapTarget::app("web");
  EXPECT_EQ(RecordingWindowView::of(sound, "English").systemSound->title,
            "Computer sound · Web browsers and other web content");
  sound.running->tapTarget = SystemAudio::TapTarget::app("org.unlisted");
  EXPECT_EQ(RecordingWindowView::of(sound, "English").systemSound->title, "Computer sound · org.unlisted");
}

}  // namespace
}  // namespace tolva::RecordingScreens
