// The settings window over the sample host, driven by objectName: the locked
// notice, the lock rules, the activity log and acknowledgements, deleting in
// each scope, turning sync on through the sheet and printing the key.
#include "ScreenFinding.hpp"
#include "SettingsWindow/Samples/SampleSettingsHost.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <QTemporaryDir>

namespace tolva::SettingsWindow {
namespace {

using ScreenTest::Screen;
using Testing::sampleScreen;
using Testing::clickWithin;
using Testing::shown;
using Testing::shownWithin;
using Testing::waitUntil;

SampleSettingsHost& hostOf(Screen& screen) { return *qobject_cast<SampleSettingsHost*>(screen.sample()); }

TEST(SettingsWindowScreen, LockedShowsOnlyTheNoticeAndLockNowLocksAnOpenWindow) {
  Screen locked(sampleScreen("settingsWindow.locked"));
  EXPECT_TRUE(shown(locked, "lockedTitle"));
  EXPECT_EQ(locked.text("lockedDescription"), "Unlock Tolva in its main window to change its settings.");
  EXPECT_FALSE(shown(locked, "tabs"));

  Screen open(sampleScreen("settingsWindow.general"));
  EXPECT_TRUE(shown(open, "tab-sync"));
  EXPECT_FALSE(shown(open, "lockedTitle"));
  open.click("lock-now");
  EXPECT_TRUE(waitUntil(open, [&] { return shown(open, "lockedTitle"); }));
}

TEST(SettingsWindowScreen, TheDelayPickerShowsWithTheLockSwitchAndKeepsTheStoredDelay) {
  Screen screen(sampleScreen("settingsWindow.general"));
  hostOf(screen).updateSettings([](auto& s) { s.privacy.autoLock = SettingsUI::AutoLockDelay::fiveMinutes; });
  EXPECT_FALSE(shown(screen, "lock-delay"));
  screen.click("lock-when-not-in-front");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "lock-delay"); }));
  EXPECT_TRUE(hostOf(screen).locksWhenNotInFront());
  EXPECT_EQ(screen.property("lock-delay", "displayText").toString(), "After 5 minutes away");
}

TEST(SettingsWindowScreen, ActivityLogNewestFirstAndAnEmptyLogSaysSo) {
  Screen screen(sampleScreen("settingsWindow.privacy"));
  screen.click("activity-log");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "activityLogSheet") && screen.has("activityLine_7"); }));
  EXPECT_EQ(screen.property("activityLine_0", "title").toString(), "Yearly review of kept data done");
  EXPECT_EQ(screen.property("activityLine_7", "title").toString(), "Reminder shown after an import");
  EXPECT_FALSE(shown(screen, "activityEmpty"));
  screen.click("activityLogDone");
  EXPECT_TRUE(waitUntil(screen, [&] { return !shown(screen, "activityLogSheet"); }));

  Screen empty(sampleScreen("settingsWindow.privacy.activityLog.empty"));
  EXPECT_TRUE(waitUntil(empty, [&] { return shown(empty, "activityEmpty"); }));
  EXPECT_TRUE(shown(empty, "activityLogDone"));
}

TEST(SettingsWindowScreen, AcknowledgementsListEveryAddressOfACredit) {
  Screen screen(sampleScreen("settingsWindow.privacy"));
  screen.click("acknowledgements");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "acknowledgementsSheet") && screen.has("credit_1"); }));
  EXPECT_EQ(screen.text("licence_1"), "Creative Commons Attribution 4.0 International (CC BY 4.0)");
  screen.click("acknowledgementsDone");
  EXPECT_TRUE(waitUntil(screen, [&] { return !shown(screen, "acknowledgementsSheet"); }));
}

TEST(SettingsWindowScreen, DeletingWithSyncOnGoesThroughTheScopeThenErasesHere) {
  struct Case {
    const char* scopeButton;
    SettingsUI::SyncDeletionScope scope;
  };
  for (const auto& c : {Case{"deleteScopeEverywhere", SettingsUI::SyncDeletionScope::everywhere},
                        Case{"deleteScopeThisDevice", SettingsUI::SyncDeletionScope::thisDeviceOnly}}) {
    // With sync on the pane's foot lies below a window of the usual height.
    Gallery::ShowOptions tall;
    tall.size = {1180, 1000};
    Screen screen(sampleScreen("settingsWindow.privacy.syncOn"), tall);
    auto& host = hostOf(screen);
    screen.click("delete-everything");
    ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deleteSheet"); }));
    EXPECT_FALSE(shown(screen, "deletion"));
    // A failed synced deletion leaves the sheet open and erases nothing.
    host.syncService()->failNextCall(SettingsUI::SyncFailure::noConnection);
    screen.click(c.scopeButton);
    screen.click("deleteConfirm");
    ASSERT_TRUE(waitUntil(screen, [&] { return !screen.text("deleteFailure").isEmpty(); }));
    EXPECT_EQ(host.erased, 0);
    EXPECT_TRUE(shown(screen, "deleteSheet"));

    screen.click("deleteConfirm");
    ASSERT_TRUE(waitUntil(screen, [&] { return host.erased == 1; })) << c.scopeButton;
    EXPECT_EQ(host.syncService()->deleted(), c.scope);
    EXPECT_TRUE(waitUntil(screen, [&] { return shown(screen, "lockedTitle"); }));
  }
}

TEST(SettingsWindowScreen, DeletingWithoutSyncAsksAndCancelKeepsEverything) {
  Screen screen(sampleScreen("settingsWindow.privacy.noSync"));
  screen.click("delete-everything");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deletion"); }));
  EXPECT_EQ(screen.text("deletionMessage"),
            "Every recording and transcript on this computer is deleted for good. This cannot be undone.");
  screen.click("deletionCancel");
  EXPECT_TRUE(waitUntil(screen, [&] { return !shown(screen, "deletion"); }));
  EXPECT_EQ(hostOf(screen).erased, 0);
  screen.click("delete-everything");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deletion"); }));
  screen.click("deletionConfirm");
  EXPECT_TRUE(waitUntil(screen, [&] { return hostOf(screen).erased == 1; }));
}

TEST(SettingsWindowScreen, TurningSyncOnThroughTheSheetPrintsTheKeyToPdf) {
  Screen screen(sampleScreen("settingsWindow.sync"));
  auto& host = hostOf(screen);
  EXPECT_FALSE(shown(screen, "transcribe-arrivals"));
  screen.click("syncSwitch");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "turnOnSheet") && shown(screen, "turnOnButton"); }));
  screen.click("turnOnButton");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "continueButton"); }));
  screen.wait(400);
  screen.click("continueButton");
  ASSERT_TRUE(waitUntil(screen, [&] { return shownWithin(screen, "turnOnSheet", "recoveryKeyPrint"); }));
  screen.wait(400);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("key.pdf");
  Testing::printNextDialogTo(pdf);
  clickWithin(screen, "turnOnSheet", "recoveryKeyPrint");
  const QString text = Testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("Tolva recovery key")) << text.toStdString();
  EXPECT_TRUE(text.contains(SyncUI::SampleSyncService::sampleRecoveryKey)) << text.toStdString();
  // Printing does not move the flow on.
  EXPECT_TRUE(shownWithin(screen, "turnOnSheet", "recoveryKeyPrint"));

  clickWithin(screen, "turnOnSheet", "recoveryKeySaved");
  clickWithin(screen, "turnOnSheet", "recoveryKeyStart");
  ASSERT_TRUE(waitUntil(screen, [&] { return !shown(screen, "turnOnSheet"); }));
  ASSERT_EQ(host.finishedTurnOns.size(), 1u);
  EXPECT_EQ(host.finishedTurnOns[0], SyncUI::SyncTurnOnModel::Outcome::startedLibrary);
  EXPECT_TRUE(host.syncService()->startedWith().has_value());
}

TEST(SettingsWindowScreen, ClosingTheTurnOnSheetEndsTheFlowWithoutAnOutcome) {
  Screen screen(sampleScreen("settingsWindow.sync.turnOn"));
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "turnOnSheet"); }));
  screen.click("turnOnClose");
  ASSERT_TRUE(waitUntil(screen, [&] { return !shown(screen, "turnOnSheet"); }));
  ASSERT_EQ(hostOf(screen).finishedTurnOns.size(), 1u);
  EXPECT_FALSE(hostOf(screen).finishedTurnOns[0].has_value());
}

TEST(SettingsWindowScreen, WaitNoteTakesOverOnceAndThenEmpties) {
  Screen screen(sampleScreen("settingsWindow.transcriptWait"));
  EXPECT_EQ(screen.text("waitExplanation"), "Dana's iPad prepares it. It appears here when it is ready.");
  screen.click("transcribe-here");
  screen.click("transcribe-here");
  EXPECT_FALSE(screen.item("transcribe-here").isEnabled());
  EXPECT_EQ(hostOf(screen).takeOvers.size(), 1u);
  hostOf(screen).finishTakingOver(std::nullopt);
  EXPECT_TRUE(waitUntil(screen, [&] { return !shown(screen, "waitTitle"); }));

  Screen readsOnly(sampleScreen("settingsWindow.transcriptWait.readsOnly"));
  EXPECT_TRUE(shown(readsOnly, "waitTitle"));
  EXPECT_FALSE(shown(readsOnly, "transcribe-here"));
}

}  // namespace
}  // namespace tolva::SettingsWindow
