// The recorder's header comes before Qt's, whose `emit` macro it would meet.
#include "SimulatedRecording.hpp"
#include "RecordingScreens/Screens/RecordingScreens.hpp"
#include "ScreenTest/Screen.hpp"
#include "Support/EventLoop.hpp"

#include <QQuickItem>

namespace tolva::RecordingScreens {
namespace {

using ScreenTest::Screen;
using Phase = DesktopRecording::MacRecordingState::Phase;
using Source = DesktopRecording::MacRecordingSource;

bool shown(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

void choose(Screen& screen, const QString& picker, int index) {
  screen.click(picker);
  screen.wait(50);
  screen.click(picker + "_" + QString::number(index));
  screen.wait(20);
}

class RecordingScreensTest : public SimulatedRecording {
 protected:
  // Shows `component` of the recording screens with this test's model.
  void show(Screen& screen, const char* component) {
    screen.host().show({"test.recording", "Tolva.RecordingScreens", component, [this](QObject*) {
                          return QVariantMap{{"model", QVariant::fromValue<QObject*>(&screenModel)}};
                        }});
  }
};

TEST_F(RecordingScreensTest, TheSheetSetsUpAndStartsARecordingByItsRules) {
  Screen screen("recording.new");
  recording.prepare(Source::call, std::nullopt);
  show(screen, "NewRecordingSheet");

  // Each source shows its own settings.
  EXPECT_TRUE(shown(screen, "soundFrom") && shown(screen, "microphone"));
  screen.click("source_1");
  EXPECT_EQ(state().source, Source::microphoneOnly);
  EXPECT_FALSE(shown(screen, "soundFrom"));
  EXPECT_TRUE(shown(screen, "microphone"));
  EXPECT_FALSE(shown(screen, "soundNote"));
  EXPECT_TRUE(screen.text("consentNote").startsWith("While it records, Tolva"));
  screen.click("source_2");
  EXPECT_EQ(state().source, Source::macSoundOnly);
  EXPECT_FALSE(shown(screen, "microphone"));
  EXPECT_EQ(screen.text("soundNote"), "Now playing sound: org.example.Call. You can choose one app instead.");
  screen.click("source_0");
  EXPECT_EQ(state().source, Source::call);

  // Sound from one application, the microphone, the type and the speakers.
  choose(screen, "soundFrom", 1);
  EXPECT_EQ(state().soundFrom, SystemAudio::TapTarget::app("org.example.Call"));
  EXPECT_EQ(screen.text("soundNote"), "Your microphone is kept as its own track, so your words are marked as yours.");
  EXPECT_EQ(screen.property("microphone", "currentText").toString(), "Desk Microphone");

  // A session needs a patient: none yet, so it cannot start.
  choose(screen, "mode", 0);
  EXPECT_EQ(state().mode, TolvaCore::RecordingMode::session);
  EXPECT_TRUE(shown(screen, "noPatients"));
  EXPECT_FALSE(screen.property("startButton", "enabled").toBool());
  const auto patient = TolvaCore::Uuid::random();
  recording.setPatientFolders({{patient, "A. M.", TolvaCore::SessionType::family}});
  choose(screen, "mode", 0);  // choosing a session again picks the first patient
  EXPECT_EQ(state().patientFolderID, patient);
  EXPECT_EQ(screen.property("sessionType", "currentText").toString(), "Family");
  EXPECT_TRUE(screen.property("startButton", "enabled").toBool());

  choose(screen, "mode", 1);
  EXPECT_TRUE(shown(screen, "speakers"));
  choose(screen, "speakers", 3);
  EXPECT_EQ(state().speakers, DesktopRecording::SpeakerHint{3});
  choose(screen, "mode", 2);
  EXPECT_EQ(screen.text("speakersText"), "Lecturer and audience");
  choose(screen, "mode", 1);
  choose(screen, "language", 1);
  EXPECT_EQ(screen.property("language", "currentText").toString(), "German");

  screen.click("startButton");
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::recording; }));
  EXPECT_FALSE(state().isPreparing);
  ASSERT_TRUE(state().running);
  EXPECT_EQ(state().running->tapTarget, SystemAudio::TapTarget::app("org.example.Call"));
  EXPECT_EQ(state().running->mode, TolvaCore::RecordingMode::meeting);
  EXPECT_EQ(state().running->speakers, DesktopRecording::SpeakerHint{3});
  EXPECT_EQ(state().running->language, TolvaCore::LanguageCode("de"));
  EXPECT_EQ(state().running->folderID, std::nullopt);  // a meeting has no patient
  recording.finish();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::setup; }));
}

TEST_F(RecordingScreensTest, CancelAndNoMicrophoneKeepTheSheetFromStarting) {
  Screen screen("recording.new");
  host.removeDevice(10);
  recording.prepare(Source::microphoneOnly, std::nullopt);
  show(screen, "NewRecordingSheet");
  EXPECT_TRUE(shown(screen, "noMicrophone"));
  EXPECT_FALSE(screen.property("startButton", "enabled").toBool());
  screen.click("startButton");
  screen.wait(20);
  EXPECT_EQ(state().phase, Phase::setup);
  screen.click("cancelButton");
  EXPECT_FALSE(state().isPreparing);
}

TEST_F(RecordingScreensTest, TheWindowFollowsTheRecordingThroughPauseMarkAndFinish) {
  Screen screen("recording.window");
  recording.prepare(Source::call, std::nullopt);
  recording.setSoundFrom(SystemAudio::TapTarget::app("org.example.Call"));
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::recording; }));
  show(screen, "RecordingWindow");
  EXPECT_EQ(screen.text("status"), "Recording");
  EXPECT_EQ(screen.text("modeAndLanguage"), "Meeting · English");

  runFor(2.05);
  ASSERT_TRUE(processEventsUntil([&] { return screen.text("clock") == "0:02"; })) << screen.text("clock").toStdString();
  ASSERT_TRUE(processEventsUntil([&] { return screen.item("microphoneMeterFill").width() > 0; }));
  EXPECT_GT(screen.item("systemMeterFill").width(), 0);
  EXPECT_FALSE(shown(screen, "otherSoundsNote"));  // one application only

  screen.click("markButton");
  ASSERT_TRUE(processEventsUntil([&] { return state().markers.size() == 1; }));

  screen.click("pauseButton");
  ASSERT_TRUE(processEventsUntil([&] { return state().isPaused; }));
  EXPECT_EQ(screen.text("status"), "Paused");
  EXPECT_EQ(screen.text("microphoneMeterState"), "Paused");
  EXPECT_EQ(screen.text("systemMeterState"), "Paused");
  EXPECT_EQ(screen.item("microphoneMeterFill").width(), 0);
  EXPECT_EQ(screen.property("pauseButton", "text").toString(), "Resume");
  EXPECT_FALSE(screen.property("markButton", "enabled").toBool());
  screen.click("pauseButton");
  ASSERT_TRUE(processEventsUntil([&] { return !state().isPaused; }));
  EXPECT_EQ(screen.property("pauseButton", "text").toString(), "Pause");

  runFor(1);
  screen.click("finishButton");
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::setup; }));
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].request.source, Source::call);
  EXPECT_EQ(finished[0].manifest.markers.size(), 1u);
  EXPECT_EQ(finished[0].manifest.tracks.size(), 2u);
}

TEST(RecordingScreensGallery, EveryScreenDrawsInLightAndDark) {
  for (const auto& entry : recordingScreens())
    for (const auto look : {Gallery::Appearance::light, Gallery::Appearance::dark}) {
      Gallery::ShowOptions options;
      options.appearance = look;
      Screen screen(entry.name, options);
      EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << entry.name.toStdString();
    }
}

TEST(RecordingScreensGallery, ThePermissionScreenAsksForEachPermissionBeforeContinuing) {
  Screen screen("recording.permissions");
  auto* model = qobject_cast<RecordingScreenModel*>(screen.host().root().property("model").value<QObject*>());
  ASSERT_TRUE(model);
  EXPECT_EQ(screen.text("permissionTitle"), "Two permissions to record a call");
  EXPECT_TRUE(shown(screen, "systemAudioCard"));
  EXPECT_TRUE(shown(screen, "silenceNote"));
  EXPECT_TRUE(shown(screen, "recordMicrophoneOnly"));
  EXPECT_FALSE(screen.property("continueButton", "enabled").toBool());

  screen.click("allow_0");
  ASSERT_TRUE(processEventsUntil([&] { return screen.item("permissionState_0").isVisible(); }));
  EXPECT_EQ(screen.text("permissionState_0"), "Allowed");
  EXPECT_FALSE(screen.property("continueButton", "enabled").toBool());  // no start by itself
  screen.click("allow_1");
  ASSERT_TRUE(processEventsUntil([&] { return screen.property("continueButton", "enabled").toBool(); }));
  EXPECT_FALSE(shown(screen, "systemAudioCard"));
  EXPECT_EQ(model->phase(), "permissions");
  screen.click("continueButton");
  ASSERT_TRUE(processEventsUntil([&] { return model->phase() == "recording"; }));
}

TEST(RecordingScreensGallery, RecordingTheMicrophoneOnlyLeavesOneRowToAllow) {
  Screen screen("recording.permissions");
  auto* model = qobject_cast<RecordingScreenModel*>(screen.host().root().property("model").value<QObject*>());
  screen.click("recordMicrophoneOnly");
  screen.wait(20);
  EXPECT_EQ(screen.text("permissionTitle"), "Allow Tolva to use the microphone");
  EXPECT_FALSE(screen.has("permissionRow_1"));
  EXPECT_FALSE(shown(screen, "recordMicrophoneOnly"));
  EXPECT_EQ(model->phase(), "permissions");
  // Escape leaves the whole set-up.
  model->cancel();
  EXPECT_FALSE(model->isPreparing());
}

}  // namespace
}  // namespace tolva::RecordingScreens
