// The main window over a desktop application model that syncs through a
// shared cloud folder: the sidebar's sync line says what sync says, and a
// computer whose library key is gone gets the turn-on flow in this window
// once its library is open, not while locked and not twice.
#include "MacShellScreens/SyncedMac.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

namespace tolva::MacShell {
namespace {

using AppModel::Testing::Harness;
using ScreenTest::Screen;
using Testing::SyncedMac;

TEST(SyncOnAppTest, TheSidebarsSyncLineSaysWhatSyncSays) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  Screen screen(studio.window());
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  EXPECT_FALSE(screen.isShown("syncLine"));  // sync is off: nothing to say

  // Turned on, sync runs at once; once it has exchanged with the cloud the
  // line says so.
  studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("syncLine"); }, 20'000));
  EXPECT_EQ(screen.text("syncLineText"), "Synced with iCloud · just now");

  studio.coordinator->service()->turnOff(false);
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("syncLine"); }));
  EXPECT_EQ(studio.app->model().syncTurnOn(), nullptr);
}

TEST(SyncOnAppTest, WithTheKeyGoneTheTurnOnSheetOpensOnceTheLibraryIsOpenAndOnlyOnce) {
  TempFolder cloud;
  SyncedMac studio(cloud.path(), "Studio");
  const auto recoveryKey = studio.coordinator->service()->turnOn({});
  studio.coordinator->service()->setRecoveryKeySaved(true);

  // The desk keeps the key in a keychain of its own, joins by the recovery
  // key, and after quitting loses the key, as a reset keychain would.
  const auto deskKeys = std::make_shared<Vault::InMemoryLibraryKeyStore>();
  SyncedMac desk(cloud.path(), "Desk", deskKeys);
  desk.coordinator->service()->joinWithRecoveryKey(recoveryKey);
  ASSERT_TRUE(processEventsUntil([&] { return desk.bridge->status().isOn; }));
  EXPECT_EQ(desk.app->model().syncTurnOn(), nullptr);
  desk.quit();
  deskKeys->deleteLibraryKey();

  // Launched again with the password refused: locked, no sheet. Unlocked,
  // sync finds no key and the flow opens in this window at its key step,
  // also when it last showed in the settings window.
  desk.authentication->setOutcome(PlatformSecureStore::AuthenticationStatus::userCancel);
  desk.start();
  ASSERT_EQ(desk.app->model().lock(), SettingsUI::LockState::failed);
  desk.app->setSyncTurnOnIsInSettings(true);
  Screen screen(desk.window());
  screen.wait(300);
  EXPECT_FALSE(screen.isShown("turnOnSheet"));
  desk.authentication->setOutcome(PlatformSecureStore::AuthenticationStatus::success);
  Harness::run([&](auto done) { desk.app->model().unlock(done); });
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("needsKeyTitle"); }, 20'000));
  EXPECT_TRUE(screen.isShown("turnOnSheet"));
  EXPECT_FALSE(desk.app->syncTurnOnIsInSettings());
  auto* flow = desk.app->model().syncTurnOn();
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(qobject_cast<SyncUI::SyncTurnOnModel*>(flow)->step(), SyncUI::SyncTurnOnModel::Step::keyNeeded);

  // Locked and unlocked with the flow still open: the same flow stays, and
  // the lock screen hides it meanwhile, as its steps can show the key.
  int flowsOpened = 0;
  QObject::connect(&desk.app->model(), &AppModel::AppModel::syncTurnOnChanged, [&] {
    if (desk.app->model().syncTurnOn()) ++flowsOpened;
  });
  desk.app->model().lockNow();
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("lock-view"); }));
  EXPECT_FALSE(screen.isShown("turnOnSheet"));
  EXPECT_FALSE(screen.isShown("needsKeyTitle"));
  Harness::run([&](auto done) { desk.app->model().unlock(done); });
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("turnOnSheet"); }));
  EXPECT_EQ(desk.app->model().syncTurnOn(), flow);
  EXPECT_EQ(flowsOpened, 0);

  // Closed, then locked while sync still lacks the key: no sheet until the
  // library is open again.
  screen.click("turnOnClose");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("turnOnSheet"); }));
  desk.app->model().lockNow();
  desk.coordinator->syncNow();
  ASSERT_TRUE(desk.bridge->needsLibraryKey());
  screen.wait(300);
  EXPECT_EQ(desk.app->model().syncTurnOn(), nullptr);
  EXPECT_EQ(flowsOpened, 0);
  Harness::run([&](auto done) { desk.app->model().unlock(done); });
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("needsKeyTitle"); }, 20'000));
  EXPECT_EQ(flowsOpened, 1);
}

}  // namespace
}  // namespace tolva::MacShell
