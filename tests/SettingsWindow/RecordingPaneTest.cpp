// The recording pane: which pressed keys make a shortcut and how they read,
// the microphone list, and the pane driven by objectName over the sample
// host, whose settings it changes as a whole.
#include "ScreenFinding.hpp"
#include "SettingsWindow/RecordingPaneRules.hpp"
#include "SettingsWindow/Samples/SampleSettingsHost.hpp"

#include <QTest>
#include <Qt>

namespace tolva::SettingsWindow {
namespace {

using DesktopRecording::KeyCombo;
using DesktopRecording::ShortcutAction;
using ScreenTest::Screen;
using Testing::sampleScreen;
using Testing::waitUntil;

TEST(RecordingPaneRules, PressedKeysMakeShortcutsOnlyWithAModifierOrAsFunctionKeys) {
  struct Case {
    PressedKey pressed;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {{Qt::Key_R, true, false, true, false}, "Ctrl+Shift+R"},
      {{Qt::Key_M, false, true, false, true}, "Alt+Super+M"},
      {{Qt::Key_5, true, false, false, false}, "Ctrl+5"},
      {{Qt::Key_Return, false, false, false, true}, "Super+↩"},
      {{Qt::Key_F9, false, false, false, false}, "F9"},
      {{Qt::Key_F1, false, false, true, false}, "Shift+F1"},
      // Without Ctrl, Alt or Super the key would be taken from every application.
      {{Qt::Key_R, false, false, false, false}, std::nullopt},
      {{Qt::Key_R, false, false, true, false}, std::nullopt},
      // A modifier alone, and keys the shortcut table does not hold.
      {{Qt::Key_Control, true, false, false, false}, std::nullopt},
      {{Qt::Key_F24, true, false, false, false}, std::nullopt},
      {{Qt::Key_Exclam, true, false, true, false}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto combo = shortcutCombo(c.pressed);
    ASSERT_EQ(combo.has_value(), c.text.has_value()) << c.pressed.key;
    if (combo) {
      EXPECT_EQ(shortcutText(*combo), *c.text);
    }
  }
  // The key's stored number is its place on the keyboard, whatever the letter's case.
  EXPECT_EQ(shortcutCombo({Qt::Key_A, true})->keyCode, 0x00);
}

TEST(RecordingPaneRules, AChosenMicrophoneThatIsNotConnectedStaysListed) {
  SystemAudio::AudioDeviceInfo headset;
  headset.uid = "usb-1";
  headset.name = "Headset";
  EXPECT_EQ(microphoneChoices({headset}, std::nullopt),
            (std::vector<MicrophoneChoice>{{std::nullopt, "System default"}, {"usb-1", "Headset"}}));
  EXPECT_EQ(microphoneChoices({headset}, "gone-2"),
            (std::vector<MicrophoneChoice>{{std::nullopt, "System default"}, {"usb-1", "Headset"}, {"gone-2", "gone-2"}}));
}

SampleSettingsHost& hostOf(Screen& screen) { return *qobject_cast<SampleSettingsHost*>(screen.sample()); }

// Keys go where a keyboard's would: to the focused item of the window, which
// the test made the active one before clicking, as the user's click would.
void press(Screen& screen, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&screen.host().window(), key, modifiers);
  QCoreApplication::processEvents();
}

TEST(RecordingPaneScreen, ChoicesAndShortcutsChangeTheStoredSettings) {
  Screen screen(sampleScreen("settingsWindow.recording"));
  auto& host = hostOf(screen);
  screen.host().window().requestActivate();

  screen.click("microphone");
  ASSERT_TRUE(waitUntil(screen, [&] { return Testing::shown(screen, "microphone_1"); }));
  screen.click("microphone_1");
  EXPECT_TRUE(waitUntil(screen, [&] { return host.recordingSettings().microphoneUID == "usb-headset"; }));

  screen.click("default-source");
  ASSERT_TRUE(waitUntil(screen, [&] { return Testing::shown(screen, "default-source_1"); }));
  screen.click("default-source_1");
  EXPECT_TRUE(waitUntil(screen, [&] {
    return host.recordingSettings().defaultSource == Capture::MacRecordingSource::microphoneOnly;
  }));

  const bool shown = host.recordingSettings().showsMenuBarItem;
  screen.click("shows-tray-icon");
  EXPECT_TRUE(waitUntil(screen, [&] { return host.recordingSettings().showsMenuBarItem != shown; }));

  // A plain letter is not taken; Ctrl+Shift+R is, and shows on its button.
  screen.click("shortcut-startOrFinishCall");
  EXPECT_EQ(screen.text("shortcut-startOrFinishCall"), "Press the keys…");
  press(screen, Qt::Key_R, Qt::NoModifier);
  EXPECT_TRUE(host.recordingSettings().shortcuts.combos.empty());
  press(screen, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(waitUntil(screen, [&] { return screen.text("shortcut-startOrFinishCall") == "Ctrl+Shift+R"; }));
  const auto callKeys = host.recordingSettings().shortcuts.combos.at(ShortcutAction::startOrFinishCall);

  // The same keys given to another action leave the first without them.
  screen.click("shortcut-recordMicrophone");
  press(screen, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(waitUntil(screen, [&] { return screen.text("shortcut-recordMicrophone") == "Ctrl+Shift+R"; }));
  EXPECT_EQ(host.recordingSettings().shortcuts.combos,
            (std::map<ShortcutAction, KeyCombo>{{ShortcutAction::recordMicrophone, callKeys}}));

  // Escape stops choosing and changes nothing; Clear removes the keys.
  screen.click("shortcut-markMoment");
  press(screen, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(waitUntil(screen, [&] { return screen.text("shortcut-markMoment") == "Record Shortcut"; }));
  screen.click("clear-shortcut-recordMicrophone");
  EXPECT_TRUE(waitUntil(screen, [&] { return host.recordingSettings().shortcuts.combos.empty(); }));
}

}  // namespace
}  // namespace tolva::SettingsWindow
