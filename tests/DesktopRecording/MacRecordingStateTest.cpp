#include "DesktopRecording/MacRecordingState.hpp"

#include <gtest/gtest.h>

namespace tolva::DesktopRecording {
namespace {

using Hearing = MacRecordingState::Hearing;
using Phase = MacRecordingState::Phase;
using Source = MacRecordingSource;
using SystemAudio::AudioDeviceInfo;
using SystemAudio::TapTarget;
using TolvaCore::RecordingMode;
using Transport = AudioDeviceInfo::Transport;

AudioDeviceInfo microphone(std::string uid, Transport transport, bool isDefault) {
  return {1, uid, uid, transport, isDefault};
}

TEST(MacRecordingStateTest, SourcesNeedTheirPermissionsInTrackOrder) {
  EXPECT_EQ(permissions(Source::call),
            (std::vector<RecordingPermission>{RecordingPermission::microphone, RecordingPermission::systemAudio}));
  EXPECT_EQ(permissions(Source::microphoneOnly), std::vector<RecordingPermission>{RecordingPermission::microphone});
  EXPECT_EQ(permissions(Source::macSoundOnly), std::vector<RecordingPermission>{RecordingPermission::systemAudio});
  for (auto [source, microphone, system] : std::vector<std::tuple<Source, bool, bool>>{
           {Source::call, true, true}, {Source::microphoneOnly, true, false}, {Source::macSoundOnly, false, true}}) {
    EXPECT_EQ(usesMicrophone(source), microphone);
    EXPECT_EQ(recordsSystemAudio(source), system);
  }
}

TEST(MacRecordingStateTest, TheChosenMicrophoneFallsBackToTheDefaultThenTheFirst) {
  const auto usb = microphone("usb", Transport::usb, false);
  const auto builtIn = microphone("built-in", Transport::builtIn, true);
  const auto headset = microphone("headset", Transport::bluetooth, false);
  struct Case {
    std::vector<AudioDeviceInfo> listed;
    std::optional<std::string> uid;
    std::optional<AudioDeviceInfo> chosen;
  };
  for (const auto& each : std::vector<Case>{{{usb, builtIn}, "usb", usb},
                                            {{usb, builtIn}, "gone", builtIn},
                                            {{usb, builtIn}, std::nullopt, builtIn},
                                            {{headset, usb}, "gone", headset},
                                            {{}, "usb", std::nullopt}}) {
    MacRecordingState state;
    state.microphones = each.listed;
    state.microphoneUID = each.uid;
    EXPECT_EQ(state.chosenMicrophone(), each.chosen);
  }
  MacRecordingState state;
  state.microphones = {headset, usb, builtIn};
  EXPECT_EQ(state.builtInMicrophone(), builtIn);
  state.microphones = {headset};
  EXPECT_EQ(state.builtInMicrophone(), std::nullopt);
}

TEST(MacRecordingStateTest, StartingNeedsTheSetUpAMicrophoneAndForASessionAFolder) {
  struct Case {
    Phase phase;
    Source source;
    bool microphones;
    RecordingMode mode;
    bool folder;
    bool canStart;
  };
  const std::vector<Case> table{
      {Phase::setup, Source::call, true, RecordingMode::meeting, false, true},
      {Phase::permissions, Source::call, true, RecordingMode::meeting, false, false},
      {Phase::recording, Source::call, true, RecordingMode::meeting, false, false},
      {Phase::setup, Source::call, false, RecordingMode::meeting, false, false},
      {Phase::setup, Source::microphoneOnly, false, RecordingMode::meeting, false, false},
      {Phase::setup, Source::macSoundOnly, false, RecordingMode::meeting, false, true},
      {Phase::setup, Source::macSoundOnly, false, RecordingMode::session, false, false},
      {Phase::setup, Source::macSoundOnly, false, RecordingMode::session, true, true},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& each = table[i];
    MacRecordingState state;
    state.phase = each.phase;
    state.source = each.source;
    if (each.microphones) state.microphones = {microphone("m", Transport::builtIn, true)};
    state.mode = each.mode;
    if (each.folder) state.patientFolderID = TolvaCore::Uuid::random();
    EXPECT_EQ(state.canStart(), each.canStart) << "row " << i;
  }
}

TEST(MacRecordingStateTest, HearingNothingAndOtherSoundsFollowTheRunningRequest) {
  struct Case {
    Phase phase;
    bool paused;
    std::optional<Source> running;
    Hearing hearing;
    bool hearsNothing;
  };
  const std::vector<Case> table{
      {Phase::recording, false, Source::call, Hearing::notHearing, true},
      {Phase::recording, false, Source::macSoundOnly, Hearing::stalled, true},
      {Phase::recording, false, Source::call, Hearing::nothingPlaying, false},
      {Phase::recording, false, Source::call, Hearing::waiting, false},
      {Phase::recording, true, Source::call, Hearing::notHearing, false},
      {Phase::recording, false, Source::microphoneOnly, Hearing::notHearing, false},
      {Phase::recording, false, std::nullopt, Hearing::notHearing, false},
      {Phase::finishing, false, Source::call, Hearing::notHearing, false},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    MacRecordingState state;
    state.phase = table[i].phase;
    state.isPaused = table[i].paused;
    if (table[i].running) {
      state.running = MacRecordingRequest{};
      state.running->source = *table[i].running;
    }
    state.hearing = table[i].hearing;
    EXPECT_EQ(state.hearsNothing(), table[i].hearsNothing) << "row " << i;
  }

  MacRecordingState state;
  state.source = Source::call;
  EXPECT_TRUE(state.recordsOtherSounds());
  state.soundFrom = TapTarget::app("com.example.Call");
  EXPECT_FALSE(state.recordsOtherSounds());
  // The running request decides over the current choices.
  state.running = MacRecordingRequest{};
  state.running->source = Source::macSoundOnly;
  EXPECT_TRUE(state.recordsOtherSounds());
  state.running->source = Source::microphoneOnly;
  EXPECT_FALSE(state.recordsOtherSounds());
}

TEST(MacRecordingStateTest, SmallQuestionsOfTheSetUp) {
  MacRecordingState state;
  state.apps = {{"a", "A", false, true}, {"b", "B", true, false}, {"c", "C", false, true}};
  EXPECT_EQ(state.playingApps(), (std::vector<SoundApp>{state.apps[0], state.apps[2]}));
  state.output = AudioOutput::macSpeakers;
  EXPECT_TRUE(state.callUsesSpeakers());
  state.source = Source::microphoneOnly;
  EXPECT_FALSE(state.callUsesSpeakers());
  state.asksClinicalMaterial = true;
  EXPECT_TRUE(state.asksAboutPatients());
  state.mode = RecordingMode::lecture;
  EXPECT_FALSE(state.asksAboutPatients());

  state.source = Source::call;
  state.microphonePermission = PermissionState::allowed;
  state.systemAudioPermission = PermissionState::notAsked;
  state.phase = Phase::permissions;
  EXPECT_FALSE(state.permissionsGranted());
  state.systemAudioPermission = PermissionState::allowed;
  EXPECT_TRUE(state.permissionsGranted());
  state.phase = Phase::setup;
  EXPECT_FALSE(state.permissionsGranted());
}

TEST(MacRecordingStateTest, TheRequestTakesOnlyWhatTheModeAndSourceUse) {
  const PatientFolder folder{TolvaCore::Uuid::random(), "Dana", TolvaCore::SessionType::couple};
  MacRecordingState state;
  state.microphones = {microphone("built-in", Transport::builtIn, true)};
  state.patientFolders = {folder};
  state.language = "de";
  state.soundFrom = TapTarget::app("com.example.Call");
  state.speakers = {3};
  state.setPatientFolderID(folder.id);
  state.asksClinicalMaterial = true;
  state.discussesPatients = true;

  EXPECT_EQ(state.request(), (MacRecordingRequest{Source::call, TapTarget::app("com.example.Call"), "built-in",
                                                  RecordingMode::meeting, {3}, "de", std::nullopt, std::nullopt, true}));
  EXPECT_EQ(state.request().declaredParticipants(), 3);

  state.setMode(RecordingMode::session);
  state.source = Source::macSoundOnly;
  EXPECT_EQ(state.request(), (MacRecordingRequest{Source::macSoundOnly, TapTarget::app("com.example.Call"),
                                                  std::nullopt, RecordingMode::session, {3}, "de", folder.id,
                                                  TolvaCore::SessionType::couple, false}));
  EXPECT_EQ(state.request().declaredParticipants(), std::nullopt);
  state.setMode(RecordingMode::conversation);
  state.speakers = SpeakerHint::detect();
  EXPECT_EQ(state.request().declaredParticipants(), std::nullopt);
}

TEST(MacRecordingStateTest, ASessionPicksTheFirstFolderAndAFolderBringsItsSessionType) {
  const PatientFolder first{TolvaCore::Uuid::random(), "A", TolvaCore::SessionType::family};
  const PatientFolder second{TolvaCore::Uuid::random(), "B", TolvaCore::SessionType::couple};
  MacRecordingState state;
  state.setMode(RecordingMode::session);
  EXPECT_EQ(state.patientFolderID, std::nullopt);
  state.patientFolders = {first, second};
  state.setMode(RecordingMode::session);
  EXPECT_EQ(state.patientFolderID, first.id);
  EXPECT_EQ(state.sessionType, TolvaCore::SessionType::family);
  state.setPatientFolderID(second.id);
  EXPECT_EQ(state.sessionType, TolvaCore::SessionType::couple);
  state.setPatientFolderID(TolvaCore::Uuid::random());
  EXPECT_EQ(state.sessionType, TolvaCore::SessionType::couple);
  state.setMode(RecordingMode::session);
  EXPECT_NE(state.patientFolderID, first.id);
}

}  // namespace
}  // namespace tolva::DesktopRecording
