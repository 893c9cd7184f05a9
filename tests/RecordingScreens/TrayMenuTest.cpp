// The recorder's header comes before Qt's, whose `emit` macro it would meet.
#include "SimulatedRecording.hpp"
#include "RecordingScreens/Quick/TrayMenu.hpp"
#include "ScreenTest/Screen.hpp"
#include "Support/EventLoop.hpp"

#include <QAction>

namespace tolva::RecordingScreens {
namespace {

using DesktopRecording::KeyCombo;
using DesktopRecording::ShortcutAction;
using Phase = DesktopRecording::MacRecordingState::Phase;

// The tray menu over a recording of the simulated audio host; the menu is
// checked as its texts and actions, since the tray itself may be missing.
class TrayMenuTest : public SimulatedRecording {
 protected:
  TrayMenuTest() {
    actions.record = [this](MacRecordingSource source) { asked.push_back(source == MacRecordingSource::call ? "record call" : "record other"); };
    actions.showRecordingWindow = [this] { asked.push_back("window"); };
    actions.openTolva = [this] { asked.push_back("open"); };
    actions.openSettings = [this] { asked.push_back("settings"); };
  }

  QStringList texts() {
    fillTrayMenu(menu, recording, transcribing, shortcuts, actions);
    QStringList list;
    for (auto* action : menu.actions()) list.append(action->isSeparator() ? "—" : action->text());
    return list;
  }
  QAction& entry(const QString& text) {
    for (auto* action : menu.actions())
      if (action->text() == text) return *action;
    ADD_FAILURE() << "no entry " << text.toStdString();
    return *menu.actions().front();
  }

  ScreenTest::Screen application{"recording.new"};  // makes the application the menu needs
  QMenu menu;
  TrayActions actions;
  std::vector<std::string> asked;
  std::optional<TranscribingProgress> transcribing;
  DesktopRecording::ShortcutSet shortcuts;
};

TEST_F(TrayMenuTest, NotRecordingOffersTheRecordingsAndTheSoundToRecord) {
  transcribing = TranscribingProgress{1, 2, std::nullopt};
  EXPECT_EQ(texts(), (QStringList{"Not recording", "Record Call", "Record Microphone", "Record Computer Sound Only", "—",
                                  "Sound from", "Everything on this computer", "org.example.Call", "—",
                                  "Transcribing 1 of 2", "Open Tolva", "Settings…"}));
  EXPECT_FALSE(entry("Not recording").isEnabled());
  EXPECT_FALSE(entry("Transcribing 1 of 2").isEnabled());
  EXPECT_TRUE(entry("Everything on this computer").isChecked());

  for (const char* text : {"Record Call", "Record Microphone", "Open Tolva", "Settings…"}) entry(text).trigger();
  EXPECT_EQ(asked, (std::vector<std::string>{"record call", "record other", "open", "settings"}));

  entry("org.example.Call").trigger();
  EXPECT_EQ(state().soundFrom, SystemAudio::TapTarget::app("org.example.Call"));
  texts();
  EXPECT_TRUE(entry("org.example.Call").isChecked());
  EXPECT_FALSE(entry("Everything on this computer").isChecked());
  // Choosing the target that is on leaves it on.
  entry("org.example.Call").trigger();
  EXPECT_TRUE(entry("org.example.Call").isChecked());
  EXPECT_EQ(state().soundFrom, SystemAudio::TapTarget::app("org.example.Call"));
}

TEST_F(TrayMenuTest, ShortcutsShowWhereTheyActAndOnlyForPrintableKeys) {
  const auto code = [](std::string_view name) {
    for (const auto& key : KeyCombo::keyTable())
      if (key.name == name) return key.keyCode;
    return std::uint16_t{};
  };
  shortcuts.combos = {{ShortcutAction::startOrFinishCall, {code("R"), KeyCombo::command | KeyCombo::shift}},
                      {ShortcutAction::recordMicrophone, {code("F5"), KeyCombo::command}}};
  texts();
  EXPECT_EQ(entry("Record Call").shortcut(), QKeySequence("Shift+Meta+R"));
  EXPECT_TRUE(entry("Record Microphone").shortcut().isEmpty());
  EXPECT_TRUE(entry("Record Computer Sound Only").shortcut().isEmpty());

  recording.prepare(MacRecordingSource::call, std::nullopt);
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::recording; }));
  texts();
  EXPECT_EQ(entry("Finish Recording").shortcut(), QKeySequence("Shift+Meta+R"));
  recording.finish();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::setup; }));
}

TEST_F(TrayMenuTest, TheRecordingIsPausedMarkedAndFinishedFromTheMenu) {
  recording.prepare(MacRecordingSource::call, std::nullopt);
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::recording; }));
  runFor(1.05);
  ASSERT_TRUE(processEventsUntil([&] { return state().elapsedSeconds >= 1; }));
  EXPECT_EQ(texts(), (QStringList{"Recording a call · 0:01", "Finish Recording", "Pause", "Mark Moment", "—",
                                  "Show Recording Window"}));
  entry("Mark Moment").trigger();
  ASSERT_TRUE(processEventsUntil([&] { return state().markers.size() == 1; }));
  entry("Show Recording Window").trigger();
  EXPECT_EQ(asked, std::vector<std::string>{"window"});

  entry("Pause").trigger();
  ASSERT_TRUE(processEventsUntil([&] { return state().isPaused; }));
  EXPECT_EQ(texts(), (QStringList{"Paused · 0:01", "Finish Recording", "Resume", "—", "Show Recording Window"}));
  entry("Resume").trigger();
  ASSERT_TRUE(processEventsUntil([&] { return !state().isPaused; }));

  texts();
  entry("Finish Recording").trigger();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::setup; }));
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(texts().front(), "Not recording");
}

TEST_F(TrayMenuTest, TheTrayFollowsTheModelWithATimerWhileRecording) {
  RecordingTray tray(recording, {}, actions);
  EXPECT_EQ(tray.icon().toolTip(), "Tolva");
  const auto markSize = tray.icon().icon().availableSizes().value(0);
  tray.setTranscribing(TranscribingProgress{1, 3, std::nullopt});
  EXPECT_EQ(tray.icon().toolTip(), "Tolva is transcribing");
  recording.prepare(MacRecordingSource::microphoneOnly, std::nullopt);
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return tray.menu().actions().value(0) && tray.menu().actions()[0]->text().startsWith("Recording the microphone"); }));
  EXPECT_EQ(tray.icon().toolTip(), "Tolva is recording, 0:00");
  EXPECT_NE(tray.icon().icon().availableSizes().value(0), markSize);  // the wide timer pill
  recording.finish();
  ASSERT_TRUE(processEventsUntil([&] { return state().phase == Phase::setup; }));
}

}  // namespace
}  // namespace tolva::RecordingScreens
