// The library's sync card above the recording list, on a desktop
// application that syncs through a shared cloud folder: a problem sync
// meets shows its card, whose button acts through sync and takes it away;
// a paused transfer shows its card until hidden; without sync there is none.
#include "MacShellScreens/SyncedMac.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;
using Testing::mainWindow;
using Testing::SyncedMac;

TEST(SyncCardOnAppTest, AProblemShowsItsCardAndItsButtonActsThroughSync) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  studio.turnOn();
  {
    Screen screen(mainWindow(*studio.shell));
    ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
    screen.wait(300);
    EXPECT_FALSE(screen.isShown("syncProblemCard"));  // on, and nothing to say
    EXPECT_FALSE(screen.isShown("syncProgressCard"));
  }

  // The cloud now belongs to another account; the next launch finds it.
  studio.quit();
  SharedFolderCloud::openCloudInFolder(cloud.path())->switchAccount("account-2");
  studio.start();
  Screen screen(mainWindow(*studio.shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("syncProblemCard"); }, 20'000));
  EXPECT_EQ(screen.text("syncProblemTitle"), "A different Apple Account");
  EXPECT_FALSE(screen.isShown("syncProgressCard"));

  // "Move to this account" goes to sync, which takes the library there.
  EXPECT_EQ(screen.text("syncProblemButton1"), "Move to this account");
  screen.click("syncProblemButton1");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("syncProblemCard"); }, 20'000));
  EXPECT_TRUE(studio.bridge->status().problems.empty());
  EXPECT_TRUE(studio.bridge->status().isOn);
}

TEST(SyncCardOnAppTest, APausedTransferShowsItsCardUntilHidden) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  studio.turnOn();
  studio.coordinator->service()->pauseTransfer();
  studio.record();
  studio.coordinator->syncNow();

  Screen screen(mainWindow(*studio.shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("syncProgressCard"); }, 20'000));
  EXPECT_EQ(screen.text("syncProgressCount"), "0 of 1");
  EXPECT_EQ(screen.text("syncPauseButton"), "Resume");
  EXPECT_FALSE(screen.isShown("syncProblemCard"));

  screen.click("syncHideButton");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("syncProgressCard"); }));
  EXPECT_TRUE(studio.bridge->status().transfer.has_value());  // hidden, not ended
}

TEST(SyncCardOnAppTest, WithoutSyncTheListHasNoBanner) {
  MacApp::Testing::OpenApp mac;
  ShellModel shell(*mac.app, [](std::string&) { return LockViewModel::Verdict::accepted; });
  Screen screen(mainWindow(shell));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  EXPECT_FALSE(screen.isShown("banner"));
  EXPECT_EQ(shell.syncCard()->model(), nullptr);
}

}  // namespace
}  // namespace tolva::MacShell
