// The main window's root over a real application model in a temporary
// library: setup while setting up, the library once set up, the brand cover
// under the lock screen while locked, a password that unlocks and one that
// does not, the privacy cover while away, and the notice alert.
#include "AppModel/AppModelFixture.hpp"
#include "MacShell/Quick/RootViewModel.hpp"
#include "ScreenTest/Screen.hpp"

#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

namespace tolva::MacShell {
namespace {

using AppModel::Testing::Harness;
using ScreenTest::Screen;

bool shown(Screen& screen, const QString& name) { return screen.has(name) && screen.item(name).isVisible(); }

bool waitUntil(Screen& screen, const std::function<bool()>& done) {
  for (int waited = 0; waited < 10'000; waited += 20) {
    if (done()) return true;
    screen.wait(20);
  }
  return done();
}

class RootViewOnAppTest : public testing::Test, protected Harness {
 protected:
  RootViewOnAppTest() {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    app = model();
    root = std::make_unique<RootViewModel>(*app, [](std::string& password) {
      return password == "right" ? LockViewModel::Verdict::accepted : LockViewModel::Verdict::rejected;
    });
  }

  TolvaUI::GalleryScreen window() {
    return {"macShell.root", "Tolva.MacShell", "MacRootView", [this](QObject*) {
              return QVariantMap{{"model", QVariant::fromValue<QObject*>(root.get())}};
            }};
  }

  std::unique_ptr<AppModel::AppModel> app;
  std::unique_ptr<RootViewModel> root;
};

TEST_F(RootViewOnAppTest, TheBrandCoverWhileLaunchingThenSetupThenTheLibrary) {
  Screen screen(window());
  EXPECT_TRUE(shown(screen, "brand-cover"));
  run([&](auto done) { app->launch(done); });
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "setup-view"); }));
  EXPECT_FALSE(screen.has("brand-cover"));
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  ASSERT_TRUE(waitUntil(screen, [&] { return !screen.has("setup-view"); }));
  EXPECT_EQ(root->content(), "library");
  EXPECT_EQ(root->cover(), "none");
}

TEST_F(RootViewOnAppTest, LockedTheBrandCoverLiesUnderTheLockScreenUntilTheRightPassword) {
  run([&](auto done) { app->launch(done); });
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  Screen screen(window());
  app->lockNow();
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "lock-view"); }));
  EXPECT_TRUE(shown(screen, "brand-cover"));
  EXPECT_FALSE(shown(screen, "lock-note"));
  EXPECT_EQ(screen.text("unlock"), "Unlock with Password");

  screen.type("password", "wrong");
  screen.click("unlock");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "lock-note"); }));
  EXPECT_EQ(screen.text("lock-note"), "Tolva was not unlocked. Try again.");
  EXPECT_TRUE(app->lock().has_value());

  // Return presses the unlock button.
  screen.type("password", "right");
  QTest::keyClick(&screen.host().window(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil(screen, [&] { return !app->lock().has_value(); }));
  ASSERT_TRUE(waitUntil(screen, [&] { return !screen.has("lock-view"); }));
  EXPECT_FALSE(screen.has("brand-cover"));
}

TEST_F(RootViewOnAppTest, LeavingTheFrontHidesTheLibraryOnlyWhenItLocksAtOnce) {
  run([&](auto done) { app->launch(done); });
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  Screen screen(window());
  app->updateSettings([](auto& settings) { settings.privacy.autoLock = SettingsUI::AutoLockDelay::immediately; });
  root->setAppActive(false);
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "brand-cover"); }));
  EXPECT_FALSE(app->lock().has_value());  // covered before any lock
  root->setAppActive(true);
  ASSERT_TRUE(waitUntil(screen, [&] { return !screen.has("brand-cover"); }));

  app->updateSettings([](auto& settings) { settings.privacy.autoLock = SettingsUI::AutoLockDelay::fiveMinutes; });
  root->setAppActive(false);
  screen.wait(100);
  EXPECT_FALSE(screen.has("brand-cover"));
}

TEST_F(RootViewOnAppTest, TheNoticeShowsItsTextsUntilOkClearsIt) {
  Screen screen(window());
  EXPECT_FALSE(shown(screen, "notice"));
  app->setNotice(AppModel::Notice::saveFailed);
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "notice"); }));
  EXPECT_EQ(screen.text("notice-title"), "The change was not saved");
  EXPECT_EQ(screen.text("notice-message"), "Try again.");
  screen.click("notice-ok");
  EXPECT_FALSE(app->notice().has_value());
  ASSERT_TRUE(waitUntil(screen, [&] { return !shown(screen, "notice"); }));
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
  EXPECT_TRUE(shown(keyMissing, "start-over"));
  EXPECT_FALSE(shown(keyMissing, "password"));
  EXPECT_EQ(keyMissing.text("unlock"), "Check Again");
  keyMissing.click("start-over");
  EXPECT_TRUE(shown(keyMissing, "start-over-confirmation"));

  Screen unlocking("macShell.lock.unlocking");
  EXPECT_FALSE(shown(unlocking, "unlock"));
  EXPECT_FALSE(shown(unlocking, "start-over"));
  EXPECT_TRUE(shown(unlocking, "unlocking"));

  Screen launchFailed("macShell.launchFailed");
  EXPECT_EQ(launchFailed.text("launch-failed-title"), "Tolva could not open its storage");
}

}  // namespace
}  // namespace tolva::MacShell
