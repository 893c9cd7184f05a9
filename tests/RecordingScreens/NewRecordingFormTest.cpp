#include "RecordingScreens/NewRecordingForm.hpp"

#include <gtest/gtest.h>

namespace tolva::RecordingScreens {
namespace {

using DesktopRecording::MacRecordingState;
using DesktopRecording::SoundApp;
using Source = DesktopRecording::MacRecordingSource;
using TolvaCore::RecordingMode;
using Transport = SystemAudio::AudioDeviceInfo::Transport;

MacRecordingState setUp(Source source) {
  MacRecordingState state;
  state.source = source;
  state.microphones = {{1, "built-in", "Built-in", Transport::builtIn, true}, {2, "usb", "Desk Mic", Transport::usb, false}};
  state.apps = {{"org.jitsi", "Jitsi", false, true}, {"web", "Firefox", true, true}, {"org.music", "Music", false, false}};
  state.languages = {"en", "de"};
  state.language = "de";
  return state;
}

TEST(NewRecordingForm, TheSourceDecidesItsRowsNotesAndConsent) {
  const auto call = NewRecordingForm::of(setUp(Source::call));
  EXPECT_EQ(call.sources[0], (SourceCard{"A call or meeting on this computer",
                                         "Zoom, Google Meet, Teams, Jitsi: the computer\u2019s sound and your microphone.",
                                         true}));
  EXPECT_FALSE(call.sources[1].isChosen || call.sources[2].isChosen);
  EXPECT_TRUE(call.showsSoundFrom && call.showsMicrophone);
  EXPECT_EQ(call.soundFrom, (Choice{{"Everything playing on this computer", "Jitsi", "Web browsers and other web content",
                                     "Music"},
                                    0}));
  EXPECT_EQ(call.microphone, (Choice{{"Built-in", "Desk Mic"}, 0}));
  EXPECT_EQ(call.soundNote,
            "Your microphone is kept as its own track, so your words are marked as yours. Now playing sound: Jitsi and "
            "Web browsers and other web content. You can choose one app instead.");
  EXPECT_EQ(call.speakersCaption, "People on the other side");
  EXPECT_TRUE(call.consentNote.starts_with("Tell the people on the call that you are recording. Tolva cannot tell"));
  EXPECT_EQ(call.language, (Choice{{"en", "de"}, 1}));
  EXPECT_TRUE(call.canStart);

  const auto microphone = NewRecordingForm::of(setUp(Source::microphoneOnly));
  EXPECT_FALSE(microphone.showsSoundFrom);
  EXPECT_TRUE(microphone.showsMicrophone);
  EXPECT_FALSE(microphone.soundNote);
  EXPECT_EQ(microphone.speakersCaption, "Speakers");
  EXPECT_EQ(microphone.consentNote,
            "While it records, Tolva shows it in the tray and the desktop shows its own recording indicator.");

  auto sound = setUp(Source::macSoundOnly);
  EXPECT_FALSE(NewRecordingForm::of(sound).showsMicrophone);
  EXPECT_EQ(NewRecordingForm::of(sound).soundNote,
            "Now playing sound: Jitsi and Web browsers and other web content. You can choose one app instead.");
  sound.apps = {{"org.music", "Music", false, false}};
  EXPECT_EQ(NewRecordingForm::of(sound).soundNote, "Nothing is playing sound on this computer now.");
  sound.soundFrom = SystemAudio::TapTarget::app("org.music");
  EXPECT_FALSE(NewRecordingForm::of(sound).soundNote);
  EXPECT_EQ(NewRecordingForm::of(sound).soundFrom.index, 1);
  auto oneApp = setUp(Source::call);
  oneApp.soundFrom = SystemAudio::TapTarget::app("org.music");
  EXPECT_EQ(NewRecordingForm::of(oneApp).soundNote,
            "Your microphone is kept as its own track, so your words are marked as yours.");
}

TEST(NewRecordingForm, AdviceForABluetoothHeadsetAndForSpeakers) {
  auto state = setUp(Source::call);
  state.microphones = {{3, "bt", "Headset", Transport::bluetooth, true}};
  auto form = NewRecordingForm::of(state);
  EXPECT_TRUE(form.bluetoothAdvice);
  EXPECT_FALSE(form.offersBuiltInMicrophone);
  EXPECT_FALSE(form.speakerAdvice);
  state.microphones.push_back({1, "built-in", "Built-in", Transport::builtIn, false});
  EXPECT_TRUE(NewRecordingForm::of(state).offersBuiltInMicrophone);
  state.microphoneUID = "built-in";
  EXPECT_FALSE(NewRecordingForm::of(state).bluetoothAdvice);

  for (const auto& [source, output, advice] :
       {std::tuple{Source::call, DesktopRecording::AudioOutput::macSpeakers, true},
        std::tuple{Source::call, DesktopRecording::AudioOutput::headphones, false},
        std::tuple{Source::call, DesktopRecording::AudioOutput::unknown, false},
        std::tuple{Source::macSoundOnly, DesktopRecording::AudioOutput::macSpeakers, false}}) {
    auto speakers = setUp(source);
    speakers.output = output;
    EXPECT_EQ(NewRecordingForm::of(speakers).speakerAdvice.has_value(), advice);
  }

  auto none = setUp(Source::microphoneOnly);
  none.microphones.clear();
  form = NewRecordingForm::of(none);
  EXPECT_EQ(form.noMicrophone, "No microphone is connected");
  EXPECT_FALSE(form.canStart);
}

TEST(NewRecordingForm, TheModeDecidesTheSpeakersPatientsAndQuestion) {
  auto state = setUp(Source::call);
  state.speakers = {3};
  auto form = NewRecordingForm::of(state);
  EXPECT_FALSE(form.speakersText);
  EXPECT_EQ(form.speakers.labels.size(), 11u);
  EXPECT_EQ(form.speakers.index, 3);
  EXPECT_EQ(speakersAt(0), DesktopRecording::SpeakerHint::detect());
  EXPECT_EQ(speakersAt(10), DesktopRecording::SpeakerHint{10});

  state.mode = RecordingMode::lecture;
  EXPECT_EQ(NewRecordingForm::of(state).speakersText, "Lecturer and audience");

  state.mode = RecordingMode::session;
  form = NewRecordingForm::of(state);
  EXPECT_TRUE(form.showsPatient);
  EXPECT_EQ(form.speakersText, "From the kind of therapy");
  EXPECT_EQ(form.noPatients, "No patients yet. Add one with New Folder in the sidebar.");
  EXPECT_FALSE(form.canStart);

  const auto anna = TolvaCore::Uuid::random(), ben = TolvaCore::Uuid::random();
  state.patientFolders = {{anna, "Anna", TolvaCore::SessionType::individual}, {ben, "Ben", TolvaCore::SessionType::couple}};
  form = NewRecordingForm::of(state);
  EXPECT_EQ(form.patient, (Choice{{"Choose a patient", "Anna", "Ben"}, 0}));
  EXPECT_EQ(patientAt(state, 2), ben);
  EXPECT_EQ(patientAt(state, 0), std::nullopt);
  EXPECT_FALSE(form.canStart);
  state.setPatientFolderID(ben);
  form = NewRecordingForm::of(state);
  EXPECT_EQ(form.patient, (Choice{{"Anna", "Ben"}, 1}));
  EXPECT_EQ(patientAt(state, 0), anna);
  EXPECT_EQ(form.sessionType, (Choice{{"Individual", "Couple", "Family"}, 1}));
  EXPECT_TRUE(form.canStart);

  state.mode = RecordingMode::meeting;
  EXPECT_FALSE(NewRecordingForm::of(state).asksAboutPatients);
  state.asksClinicalMaterial = true;
  state.discussesPatients = true;
  form = NewRecordingForm::of(state);
  EXPECT_TRUE(form.asksAboutPatients);
  EXPECT_EQ(form.discussesPatients, (Choice{{"No", "Yes"}, 1}));

  state.startFailed = true;
  EXPECT_EQ(NewRecordingForm::of(state).failure, "The recording could not start. Check the microphone, then try again.");
}

}  // namespace
}  // namespace tolva::RecordingScreens
