#include "SyncScreenSupport.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;
using ScreenTest::Screen;

namespace {

SampleSyncService& serviceOf(Screen& screen) {
  return *std::dynamic_pointer_cast<SampleSyncService>(modelOf<SyncModel>(screen).service());
}

TEST(SyncSettingsScreen, OffShowsOnlyTheSwitchAndTurningOnAsksTheHost) {
  Screen screen("sync.settings.off");
  EXPECT_FALSE(screen.property("syncSwitch", "checked").toBool());
  EXPECT_EQ(screen.text("syncStatusText"), "Off. Your library is on this computer only.");
  EXPECT_FALSE(shown(screen, "syncOnSection"));
  EXPECT_FALSE(shown(screen, "syncProblemCard"));
  EXPECT_FALSE(shown(screen, "syncNeedsKeyRow"));

  QSignalSpy turnOn(&screen.host().root(), SIGNAL(turnOnRequested()));
  screen.click("syncSwitch");
  EXPECT_EQ(turnOn.count(), 1);
  EXPECT_FALSE(screen.property("syncSwitch", "checked").toBool());  // follows the status only
}

TEST(SyncSettingsScreen, TurningOffKeepingOrRemovingTheCloudCopy) {
  for (const bool removing : {false, true}) {
    SCOPED_TRACE(removing);
    Screen screen("sync.settings");
    ASSERT_TRUE(shown(screen, "syncOnSection"));
    EXPECT_EQ(screen.text("syncStatusText"), "Up to date · today 11:13\u202fAM");
    screen.click("syncSwitch");
    ASSERT_TRUE(shown(screen, "turnOffDialog"));
    EXPECT_EQ(screen.text("turnOffMessage"),
              "Everything stays on this computer. You can also remove the copy in iCloud; your other devices then "
              "stop syncing and keep their own copies.");
    EXPECT_TRUE(screen.property("syncSwitch", "checked").toBool());  // nothing is turned off yet

    screen.click(removing ? "turnOffRemove" : "turnOffKeep");
    EXPECT_FALSE(shown(screen, "turnOffDialog"));
    ASSERT_TRUE(waitFor(screen, [&] { return !modelOf<SyncModel>(screen).isOn(); }));
    EXPECT_EQ(serviceOf(screen).turnedOffRemovingCloudCopy(), removing);
    EXPECT_FALSE(screen.property("syncSwitch", "checked").toBool());
    EXPECT_FALSE(shown(screen, "syncOnSection"));
    EXPECT_EQ(screen.text("syncStatusText"), "Off. Your library is on this computer only.");
  }
}

TEST(SyncSettingsScreen, CancellingTheTurnOffKeepsSyncOn) {
  Screen screen("sync.settings");
  screen.click("syncSwitch");
  screen.click("turnOffCancel");
  screen.wait(50);
  EXPECT_FALSE(shown(screen, "turnOffDialog"));
  EXPECT_TRUE(screen.property("syncSwitch", "checked").toBool());
  EXPECT_EQ(serviceOf(screen).turnedOffRemovingCloudCopy(), std::nullopt);
}

TEST(SyncSettingsScreen, AFailedTurnOffShowsItsMessageUnderTheSwitch) {
  Screen screen("sync.settings");
  serviceOf(screen).failNextCall(SyncFailure::noConnection);
  screen.click("syncSwitch");
  screen.click("turnOffKeep");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "syncFailure"); }));
  EXPECT_EQ(screen.text("syncFailure"), "There is no network connection. Try again when there is one.");
  EXPECT_TRUE(screen.property("syncSwitch", "checked").toBool());
}

TEST(SyncSettingsScreen, TheFirstProblemIsTheCardAndTheStatusLine) {
  Screen screen("sync.settings.problems");
  EXPECT_EQ(screen.text("syncProblemTitle"), "A different Apple Account");
  EXPECT_EQ(screen.text("syncStatusText"), "A different Apple Account");
}

TEST(SyncSettingsScreen, NeedsKeyRowOpensTheTurnOnFlowAndTheStatusWaitsForTheKey) {
  Screen screen("sync.settings.needsKey");
  EXPECT_EQ(screen.text("syncStatusText"), "Waiting for your key");
  QSignalSpy turnOn(&screen.host().root(), SIGNAL(turnOnRequested()));
  ASSERT_TRUE(shown(screen, "syncNeedsKeyRow"));
  EXPECT_EQ(screen.property("syncNeedsKeyRow", "text").toString(), "This computer needs your key");
  screen.click("syncNeedsKeyRow");
  EXPECT_EQ(turnOn.count(), 1);
}

TEST(SyncSettingsScreen, ChoicesReachTheServiceAndTranscriptsOnlyHidesTheMobileDataRow) {
  Screen screen("sync.settings");
  EXPECT_TRUE(shown(screen, "syncMobileDataFirst"));
  EXPECT_EQ(screen.text("syncStorageUsed"), "3.2 GB");
  screen.click("syncMobileDataFirst");
  ASSERT_TRUE(waitFor(screen, [&] { return serviceOf(screen).status().choices.sendsSoundOverMobileData; }));
  screen.click("syncContentSecond");
  EXPECT_FALSE(shown(screen, "syncMobileDataFirst"));
  ASSERT_TRUE(waitFor(
      screen, [&] { return serviceOf(screen).status().choices.content == SyncContent::transcriptsOnly; }));
  EXPECT_TRUE(serviceOf(screen).status().choices.sendsSoundOverMobileData);  // the other choices kept
  screen.click("syncContentFirst");
  ASSERT_TRUE(shown(screen, "syncMobileDataFirst"));
  EXPECT_TRUE(screen.property("syncMobileDataFirst", "isSelected").toBool());
}

TEST(SyncSettingsScreen, DevicesAndNotesWordThisDeviceByKind) {
  Screen iPad("sync.settings.iPad");
  EXPECT_EQ(iPad.text("syncTurningOffNote"),
            "Turning sync off keeps everything on this iPad and asks whether to remove the copy in iCloud.");
  Screen computer("sync.settings");
  EXPECT_EQ(computer.text("syncTurningOffNote"),
            "Turning sync off keeps everything on this computer and asks whether to remove the copy in iCloud.");
  EXPECT_FALSE(shown(computer, "syncPatientFilesNote"));

  auto& devices = computer.item("syncDevices");
  QStringList names;
  QStringList tiers;
  std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
    if (item->objectName() == "syncDeviceName") names << item->property("text").toString();
    if (item->objectName() == "syncDeviceTier") tiers << item->property("text").toString();
    for (auto* child : item->childItems()) collect(child);
  };
  collect(&devices);
  EXPECT_EQ(names, (QStringList{"iPhone 17 Pro", "MacBook Pro", "iPad (9th generation)"}));
  EXPECT_EQ(tiers, (QStringList{"Transcribes", "Transcribes · also prepares recordings from other devices",
                                "Reads and records only"}));
  EXPECT_EQ(computer.text("syncDeviceThisDevice"), " · this computer");

  Screen patient("sync.settings.patientFiles");
  EXPECT_TRUE(shown(patient, "syncPatientFilesNote"));
  EXPECT_FALSE(shown(patient, "syncStorageRow"));  // storage used unknown
}

TEST(SyncSettingsScreen, RecoveryKeySheetOpensWithTheKeyAndDoneClosesIt) {
  Screen screen("sync.settings");
  screen.click("syncShowRecoveryKey");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "recoveryKeySheet"); }));
  EXPECT_EQ(screen.text("recoveryKeyRows"), "K7PQ-M2XD-9RTH-4WNB\nC8FJ-V3LS-Y6GE-ZA5U");
  screen.click("recoveryKeyDone");
  EXPECT_FALSE(shown(screen, "recoveryKeySheet"));
}

TEST(SyncSettingsScreen, DeletingTellsTheHostTheChosenScopeAndAFailureKeepsTheSheet) {
  Screen screen("sync.settings");
  QSignalSpy deleted(&screen.host().root(), SIGNAL(deletedEverything(bool)));
  screen.click("syncDeleteEverything");
  ASSERT_TRUE(shown(screen, "deleteSheet"));
  EXPECT_TRUE(screen.property("deleteScopeEverywhere", "isSelected").toBool());
  EXPECT_EQ(screen.text("deleteConfirm"), "Delete on all devices and in iCloud");
  screen.click("deleteScopeThisDevice");
  EXPECT_EQ(screen.text("deleteConfirm"), "Delete on this computer only");
  EXPECT_EQ(screen.text("deleteWarning").left(37), "This cannot be undone on this device.");
  serviceOf(screen).failNextCall(SyncFailure::failed);
  screen.click("deleteConfirm");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "deleteFailure"); }));
  EXPECT_TRUE(shown(screen, "deleteSheet"));
  EXPECT_EQ(deleted.count(), 0);

  screen.click("deleteConfirm");
  ASSERT_TRUE(waitFor(screen, [&] { return deleted.count() == 1; }));
  EXPECT_FALSE(deleted.front().at(0).toBool());
  EXPECT_EQ(serviceOf(screen).deleted(), SyncDeletionScope::thisDeviceOnly);
  EXPECT_FALSE(shown(screen, "deleteSheet"));
}

TEST(SyncSettingsScreen, OnceSyncGoesOffTheOpenDeleteSheetOnlyConfirmsForThisDevice) {
  Screen screen("sync.settings");
  auto& model = modelOf<SyncModel>(screen);
  screen.click("syncDeleteEverything");
  ASSERT_TRUE(shown(screen, "deleteScopeEverywhere"));
  auto off = serviceOf(screen).status();
  off.isOn = false;
  serviceOf(screen).publish(off);
  ASSERT_TRUE(waitFor(screen, [&] { return !model.isOn(); }));
  EXPECT_TRUE(shown(screen, "deleteSheet"));
  EXPECT_FALSE(shown(screen, "deleteScopeEverywhere"));
  EXPECT_EQ(screen.text("deleteTitle"), "Delete everything on this computer?");
  EXPECT_EQ(screen.text("deleteConfirm"), "Delete on this computer only");
  screen.click("deleteConfirm");
  ASSERT_TRUE(waitFor(screen, [&] { return serviceOf(screen).deleted().has_value(); }));
  EXPECT_EQ(serviceOf(screen).deleted(), SyncDeletionScope::thisDeviceOnly);
}

}  // namespace
