#include "ScreenTest/Screen.hpp"
#include "SettingsUI/Screens/SettingsScreens.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolva;
using ScreenTest::Screen;

namespace {

namespace fs = std::filesystem;

Gallery::ShowOptions appearance(Gallery::Appearance appearance) {
  Gallery::ShowOptions options;
  options.appearance = appearance;
  return options;
}

QObject* model(Screen& screen) { return screen.host().root().property("model").value<QObject*>(); }

bool shown(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

// Waits for the screen's worker calls to come back, up to two seconds.
template <class Done>
bool waitFor(Screen& screen, Done done) {
  for (int i = 0; i < 100 && !done(); ++i) screen.wait(20);
  return done();
}

// The saved diagnostics reports go to a private folder of this test.
class SettingsScreens : public testing::Test {
 protected:
  void SetUp() override {
    cache = fs::temp_directory_path() / ("tolva-settings-screens-" + std::to_string(::getpid()));
    fs::remove_all(cache);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(cache); }
  fs::path cache;
};

TEST_F(SettingsScreens, EverySettingsScreenDrawsInLightAndDark) {
  for (const auto& entry : SettingsUI::settingsScreens()) {
    for (const auto look : {Gallery::Appearance::light, Gallery::Appearance::dark}) {
      Screen screen(entry.name, appearance(look));
      EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << entry.name.toStdString();
    }
  }
}

TEST_F(SettingsScreens, KeepingPeriodsAreChosenFromTheirRowsAndStoredWithinLimits) {
  Screen screen("settings.privacy");
  auto* privacy = model(screen);
  EXPECT_EQ(screen.property("audioKeepingChoice", "currentText").toString(), "30 days after approval");

  screen.click("audioKeepingChoice");
  screen.wait(50);
  screen.click("audioKeepingChoice_6");  // "Never, keep them", the last choice
  screen.wait(50);
  EXPECT_TRUE(privacy->property("keepsAudioForever").toBool());
  EXPECT_EQ(privacy->property("audioDays").toLongLong(), 30);  // the count is kept
  EXPECT_EQ(screen.property("audioKeepingChoice", "currentText").toString(), "Never, keep them");

  screen.click("transcriptKeepingChoice");
  screen.wait(50);
  screen.click("transcriptKeepingChoice_4");  // 25 years
  screen.wait(50);
  EXPECT_EQ(privacy->property("transcriptYears").toLongLong(), 25);

  // Values at and beyond each end of the ranges, written as the rows write them.
  struct Case {
    qint64 written;
    qint64 days;
    qint64 years;
    const char* daysText;
  };
  for (const auto& c : {Case{0, 1, 7, "1 days after approval"}, Case{1, 1, 7, "1 days after approval"},
                        Case{365, 365, 50, "365 days after approval"}, Case{366, 365, 50, "365 days after approval"},
                        Case{6, 6, 7, "6 days after approval"}, Case{51, 51, 50, "51 days after approval"}}) {
    QMetaObject::invokeMethod(privacy, "setAudioKeeping", Q_ARG(qint64, c.written));
    QMetaObject::invokeMethod(privacy, "setTranscriptKeeping", Q_ARG(qint64, c.written));
    screen.wait(10);
    EXPECT_EQ(privacy->property("audioDays").toLongLong(), c.days) << c.written;
    EXPECT_EQ(privacy->property("transcriptYears").toLongLong(), c.years) << c.written;
    EXPECT_FALSE(privacy->property("keepsAudioForever").toBool());
    EXPECT_EQ(screen.property("audioKeepingChoice", "currentText").toString(), c.daysText) << c.written;
  }
}

TEST_F(SettingsScreens, DeleteEverythingAsksFirst) {
  // Tall enough that the button at the foot of the screen is in the window.
  Gallery::ShowOptions tall;
  tall.size = {900, 3200};
  Screen screen("settings.privacy", tall);
  auto* privacy = model(screen);
  EXPECT_FALSE(shown(screen, "deletion"));
  screen.click("delete-everything");
  EXPECT_TRUE(shown(screen, "deletion"));
  EXPECT_EQ(screen.text("deletionMessage"),
            "Every recording, transcript and folder on this computer will be destroyed, together with your voice sample. "
            "This cannot be undone.");
  screen.click("deletionCancel");
  EXPECT_FALSE(shown(screen, "deletion"));
  EXPECT_EQ(privacy->property("deletions").toInt(), 0);
  screen.click("delete-everything");
  screen.click("deletionConfirm");
  EXPECT_FALSE(shown(screen, "deletion"));
  EXPECT_EQ(privacy->property("deletions").toInt(), 1);
}

TEST_F(SettingsScreens, DeleteEverythingScopeChangesTheWarningAndButtonAtOnce) {
  Screen screen("settings.deleteEverything");
  auto* deletion = model(screen);
  EXPECT_EQ(screen.text("deleteButton"), "Delete on this computer only");
  EXPECT_TRUE(screen.text("deletionWarning").startsWith("This cannot be undone on this device."));
  EXPECT_EQ(screen.text("authenticationSentence"), "You will be asked for the computer's password.");

  screen.click("scopeEverywhere");
  EXPECT_TRUE(screen.property("scopeEverywhere", "isSelected").toBool());
  EXPECT_FALSE(screen.property("scopeThisDevice", "isSelected").toBool());
  EXPECT_EQ(screen.text("deleteButton"), "Delete on all devices and in iCloud");
  EXPECT_TRUE(screen.text("deletionWarning").startsWith("This cannot be undone. Once the key is destroyed"));
  EXPECT_FALSE(deletion->property("isDeleted").toBool());  // choosing deletes nothing

  screen.click("deleteButton");
  ASSERT_TRUE(waitFor(screen, [&] { return deletion->property("isDeleted").toBool(); }));
  EXPECT_FALSE(shown(screen, "deletionProblem"));

  Screen failing("settings.deleteEverything.noConnection");
  auto* failed = model(failing);
  failing.click("deleteButton");
  ASSERT_TRUE(waitFor(failing, [&] { return !failed->property("isWorking").toBool(); }));
  EXPECT_FALSE(failed->property("isDeleted").toBool());
  EXPECT_TRUE(shown(failing, "deletionProblem"));
  EXPECT_EQ(failed->property("failureText").toString(), "There is no network connection. Try again when there is one.");
  EXPECT_TRUE(failing.property("deleteButton", "enabled").toBool());
}

TEST_F(SettingsScreens, SwitchingTherapyOffAsksOnlyWithPatientFiles) {
  Screen withFiles("settings.appUse");
  auto* use = model(withFiles);
  EXPECT_TRUE(shown(withFiles, "patientFileNote"));
  withFiles.click("therapy-features");
  EXPECT_TRUE(shown(withFiles, "switchOff"));
  EXPECT_TRUE(use->property("therapy").toBool());
  EXPECT_TRUE(withFiles.property("therapy-features", "checked").toBool());
  EXPECT_TRUE(withFiles.text("switchOffMessage").startsWith("Your 3 patient files stay as they are"));
  withFiles.click("switchOffCancel");
  EXPECT_TRUE(use->property("therapy").toBool());
  withFiles.click("therapy-features");
  withFiles.click("switchOffConfirm");
  EXPECT_FALSE(use->property("therapy").toBool());
  EXPECT_FALSE(withFiles.property("therapy-features", "checked").toBool());
  EXPECT_TRUE(shown(withFiles, "patientFileNote"));  // also while off
  withFiles.click("therapy-features");
  EXPECT_TRUE(use->property("therapy").toBool());
  EXPECT_FALSE(shown(withFiles, "switchOff"));

  Screen withoutFiles("settings.appUse.noPatientFiles");
  EXPECT_FALSE(shown(withoutFiles, "patientFileNote"));
  withoutFiles.click("therapy-features");
  EXPECT_FALSE(shown(withoutFiles, "switchOff"));
  EXPECT_FALSE(model(withoutFiles)->property("therapy").toBool());
}

TEST_F(SettingsScreens, DiagnosticsPreviewSaveAndSend) {
  Screen screen("settings.diagnostics");
  auto* diagnostics = model(screen);
  ASSERT_TRUE(waitFor(screen, [&] { return diagnostics->property("phase").toString() == "ready"; }));

  // Saved for the user: a 0600 file named from the reference in a 0700 folder.
  const fs::path file = diagnostics->property("filePath").toString().toStdString();
  EXPECT_EQ(file, cache / "tolva" / "diagnostics" / "Tolva-diagnostics-SD-7KQ4-M2XP.json");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  screen.click("seeFullReport");
  EXPECT_TRUE(shown(screen, "fullReport"));
  EXPECT_TRUE(screen.text("fullReportText").contains("SD-7KQ4-M2XP"));
  screen.click("fullReportDone");
  EXPECT_FALSE(shown(screen, "fullReport"));

  screen.click("sendButton");
  EXPECT_TRUE(shown(screen, "sendConfirmation"));
  screen.click("sendConfirmationCancel");
  EXPECT_EQ(diagnostics->property("phase").toString(), "ready");
  screen.click("sendButton");
  screen.click("sendConfirmationConfirm");
  ASSERT_TRUE(waitFor(screen, [&] { return diagnostics->property("phase").toString() == "sent"; }));
  EXPECT_TRUE(shown(screen, "sentText"));
  EXPECT_EQ(screen.text("sentReference"), "SD-7KQ4-M2XP");
}

TEST_F(SettingsScreens, DiagnosticsSendFailureKeepsTheReportToSendAgain) {
  Screen screen("settings.diagnostics.sendFails");
  auto* diagnostics = model(screen);
  ASSERT_TRUE(waitFor(screen, [&] { return diagnostics->property("phase").toString() == "ready"; }));
  EXPECT_FALSE(shown(screen, "failureNote"));
  screen.click("sendButton");
  screen.click("sendConfirmationConfirm");
  ASSERT_TRUE(waitFor(screen, [&] { return diagnostics->property("phase").toString() == "failed"; }));
  EXPECT_TRUE(shown(screen, "failureNote"));
  EXPECT_TRUE(diagnostics->property("failureText").toString().startsWith("There is no internet connection."));
  EXPECT_TRUE(screen.property("sendButton", "enabled").toBool());
  EXPECT_TRUE(shown(screen, "savedFile"));
}

}  // namespace
