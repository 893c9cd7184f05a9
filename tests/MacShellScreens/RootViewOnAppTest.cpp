// The main window's root over a real application model in a temporary
// library: setup while setting up, the library once set up, the brand cover
// under the lock screen while locked, a password that unlocks and one that
// does not, the privacy cover while away, and the notice alert.
#include "MacApp/MacAppFixture.hpp"
#include "MacShell/Quick/RootViewModel.hpp"
#include "ScreenTest/Screen.hpp"

#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;

class RootViewOnAppTest : public testing::Test, protected MacApp::Testing::MacHarness {
 protected:
  RootViewOnAppTest() {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    mac = makeApp();
    app = &mac->model();
    root = std::make_unique<RootViewModel>(*mac, [](std::string& password) {
      return password == "right" ? LockViewModel::Verdict::accepted : LockViewModel::Verdict::rejected;
    });
  }

  TolvaUI::GalleryScreen window() {
    return {"macShell.root", "Tolva.MacShell", "MacRootView", [this](QObject*) {
              return QVariantMap{{"model", QVariant::fromValue<QObject*>(root.get())}};
            }};
  }

  std::unique_ptr<MacApp::MacApp> mac;
  AppModel::AppModel* app = nullptr;
  std::unique_ptr<RootViewModel> root;
};

TEST_F(RootViewOnAppTest, TheBrandCoverWhileLaunchingThenSetupThenTheLibrary) {
  Screen screen(window());
  EXPECT_TRUE(screen.isShown("brand-cover"));
  run([&](auto done) { app->launch(done); });
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("setup-view"); }));
  EXPECT_FALSE(screen.has("brand-cover"));
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("setup-view"); }));
  EXPECT_EQ(root->content(), "library");
  EXPECT_EQ(root->cover(), "none");
}

TEST_F(RootViewOnAppTest, LockedTheBrandCoverLiesUnderTheLockScreenUntilTheRightPassword) {
  run([&](auto done) { app->launch(done); });
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  Screen screen(window());
  app->lockNow();
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("lock-view"); }));
  EXPECT_TRUE(screen.isShown("brand-cover"));
  EXPECT_FALSE(screen.isShown("lock-note"));
  EXPECT_EQ(screen.text("unlock"), "Unlock with Password");

  screen.type("password", "wrong");
  screen.click("unlock");
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("lock-note"); }));
  EXPECT_EQ(screen.text("lock-note"), "Tolva was not unlocked. Try again.");
  EXPECT_TRUE(app->lock().has_value());

  // Return presses the unlock button.
  screen.type("password", "right");
  QTest::keyClick(&screen.host().window(), Qt::Key_Return);
  ASSERT_TRUE(screen.waitFor([&] { return !app->lock().has_value(); }));
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("lock-view"); }));
  EXPECT_FALSE(screen.has("brand-cover"));
}

TEST_F(RootViewOnAppTest, LeavingTheFrontHidesTheLibraryOnlyWhenItLocksAtOnce) {
  run([&](auto done) { app->launch(done); });
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  Screen screen(window());
  mac->setLocksWhenNotInFront(true);
  app->updateSettings([](auto& settings) { settings.privacy.autoLock = SettingsUI::AutoLockDelay::immediately; });
  root->setAppActive(false);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("brand-cover"); }));
  EXPECT_FALSE(app->lock().has_value());  // covered before any lock
  root->setAppActive(true);
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("brand-cover"); }));

  app->updateSettings([](auto& settings) { settings.privacy.autoLock = SettingsUI::AutoLockDelay::fiveMinutes; });
  root->setAppActive(false);
  screen.wait(100);
  EXPECT_FALSE(screen.has("brand-cover"));
}

TEST_F(RootViewOnAppTest, TheNoticeShowsItsTextsUntilOkClearsIt) {
  Screen screen(window());
  EXPECT_FALSE(screen.isShown("notice"));
  app->setNotice(AppModel::Notice::saveFailed);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("notice"); }));
  EXPECT_EQ(screen.text("notice-title"), "The change was not saved");
  EXPECT_EQ(screen.text("notice-message"), "Try again.");
  screen.click("notice-ok");
  EXPECT_FALSE(app->notice().has_value());
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("notice"); }));
}

TEST(MacShellGalleryTest, EveryScreenDrawsSomething) {
  for (const auto& name : {"macShell.brandCover", "macShell.launchFailed", "macShell.lock", "macShell.lock.unlocking",
                           "macShell.lock.failed", "macShell.lock.passcodeMissing", "macShell.lock.keyMissing",
                           "macShell.notice", "macShell.notice.importFailed"}) {
    Screen screen(name);
    EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << name;
  }
}

TEST(MacShellGalleryTest, TheLockScreenOffersWhatItsStateAllows) {
  Screen keyMissing("macShell.lock.keyMissing");
  EXPECT_TRUE(keyMissing.isShown("start-over"));
  EXPECT_FALSE(keyMissing.isShown("password"));
  EXPECT_EQ(keyMissing.text("unlock"), "Check Again");
  keyMissing.click("start-over");
  EXPECT_TRUE(keyMissing.isShown("start-over-confirmation"));

  Screen unlocking("macShell.lock.unlocking");
  EXPECT_FALSE(unlocking.isShown("unlock"));
  EXPECT_FALSE(unlocking.isShown("start-over"));
  EXPECT_TRUE(unlocking.isShown("unlocking"));

  Screen launchFailed("macShell.launchFailed");
  EXPECT_EQ(launchFailed.text("launch-failed-title"), "Tolva could not open its storage");
}

}  // namespace
}  // namespace tolva::MacShell
