// The sync mark beside a library row, on desktop applications that sync
// through a shared cloud folder: a recording whose sound stays in the cloud
// shows its mark, one whose sound is on this computer shows none, and
// without sync no row has one.
#include "MacShellScreens/SyncedMac.hpp"

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;
using Testing::mainWindow;
using Testing::SyncedMac;

QString markName(const TolvaCore::Uuid& recording) {
  return QString::fromStdString("syncMark-" + recording.text());
}
QString rowName(const TolvaCore::Uuid& recording) { return QString::fromStdString("row-" + recording.text()); }

TEST(RowMarksOnAppTest, ARecordingWhoseSoundIsOnlyInTheCloudHasAMarkAndOneWithItsSoundHereNone) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  const auto recoveryKey = studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  const auto recording = studio.record();
  studio.coordinator->syncNow();

  // The desk joins and gets the recording, its sound left in the cloud.
  SyncedMac desk(cloud.path(), "Desk");
  desk.coordinator->service()->joinWithRecoveryKey(recoveryKey);
  ASSERT_TRUE(processEventsUntil([&] { return desk.bridge->status().isOn; }));
  desk.coordinator->syncNow();
  {
    Screen screen(mainWindow(*desk.shell));
    ASSERT_TRUE(screen.waitFor([&] { return screen.isShown(markName(recording)); }, 20'000));
    EXPECT_TRUE(screen.isShown("syncMarkSymbol"));
    EXPECT_FALSE(screen.isShown("syncMarkText"));

    // Fetched for playing, the sound is here and the mark goes.
    bool ready = false;
    desk.bridge->prepareSound(recording, [&](bool isReady) { ready = isReady; });
    ASSERT_TRUE(screen.waitFor([&] { return ready; }, 20'000));
    EXPECT_TRUE(screen.waitFor([&] { return !screen.isShown(markName(recording)); }));
  }

  // On the studio the sound is here as well: its row has no mark.
  Screen screen(mainWindow(*studio.shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown(rowName(recording)); }));
  EXPECT_FALSE(studio.bridge->mark(recording));
  EXPECT_FALSE(screen.isShown(markName(recording)));
  EXPECT_TRUE(studio.shell->rowMarks()->marks().isEmpty());
}

TEST(RowMarksOnAppTest, WithoutSyncNoRowHasAMark) {
  MacApp::Testing::OpenApp mac;
  ShellModel shell(*mac.app, [](std::string&) { return LockViewModel::Verdict::accepted; });
  Screen screen(mainWindow(shell));
  const auto recording = Testing::record(*mac.app);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown(rowName(recording)); }));
  EXPECT_FALSE(screen.isShown(markName(recording)));
  EXPECT_TRUE(shell.rowMarks()->marks().isEmpty());
}

}  // namespace
}  // namespace tolva::MacShell
