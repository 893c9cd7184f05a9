// Locking, and the lock when the application was away, on a manual clock.
#include "AppModelFixture.hpp"

namespace tolva::AppModel::Testing {
namespace {

using SettingsUI::AutoLockDelay;
using std::chrono::seconds;

class LockTest : public testing::Test, protected SetUpLibrary {
 protected:
  LockTest() {
    QObject::connect(app.get(), &AppModel::lockChanged, [this] { locks.push_back(app->lock()); });
    // The unlock that a return starts is cancelled, so its attempt shows.
    authentication->setOutcome(PlatformSecureStore::AuthenticationStatus::userCancel);
    events.clear();
  }

  void awayFor(seconds away) {
    app->scenePhaseChanged(ScenePhase::background);
    clock->advance(away);
    app->scenePhaseChanged(ScenePhase::active);
    processEventsFor(50);
  }

  std::vector<std::optional<LockState>> locks;
};

TEST_F(LockTest, TheAwayLockLocksAfterItsDelayAndTheReturnStartsTheUnlock) {
  struct Case {
    bool locksWhenLeft;
    AutoLockDelay delay;
    seconds away;
    std::vector<std::optional<LockState>> locks;
  };
  const std::vector<std::optional<LockState>> lockedThenUnlockTried{LockState::locked, LockState::unlocking,
                                                                    LockState::failed};
  const std::vector<Case> cases{
      {true, AutoLockDelay::immediately, seconds(0), lockedThenUnlockTried},
      {true, AutoLockDelay::oneMinute, seconds(59), {}},
      {true, AutoLockDelay::oneMinute, seconds(60), lockedThenUnlockTried},
      {true, AutoLockDelay::fifteenMinutes, seconds(899), {}},
      {false, AutoLockDelay::immediately, seconds(3600), {}},
  };
  for (const auto& entry : cases) {
    SetUpLibrary fresh;
    fresh.authentication->setOutcome(PlatformSecureStore::AuthenticationStatus::userCancel);
    auto& model = *fresh.app;
    std::vector<std::optional<LockState>> seen;
    QObject::connect(&model, &AppModel::lockChanged, [&] { seen.push_back(model.lock()); });
    model.setLocksWhenLeft(entry.locksWhenLeft);
    model.updateSettings([&](AppSettings& settings) { settings.privacy.autoLock = entry.delay; });

    model.scenePhaseChanged(ScenePhase::background);
    const bool lockedOnLeaving = model.lock().has_value();
    fresh.clock->advance(entry.away);
    model.scenePhaseChanged(ScenePhase::active);
    processEventsUntil([&] { return model.lock() != LockState::unlocking && seen.size() >= entry.locks.size(); });
    processEventsFor(20);

    const auto label = std::to_string(entry.away.count()) + "s, delay " + std::to_string(int(entry.delay));
    EXPECT_EQ(seen, entry.locks) << label;
    EXPECT_EQ(lockedOnLeaving, entry.delay == AutoLockDelay::immediately && entry.locksWhenLeft) << label;
    EXPECT_EQ(model.environment()->vault->isUnlocked(), entry.locks.empty()) << label;
  }
}

TEST_F(LockTest, TheFirstDepartureCounts) {
  app->updateSettings([](AppSettings& settings) { settings.privacy.autoLock = AutoLockDelay::oneMinute; });
  app->scenePhaseChanged(ScenePhase::background);
  clock->advance(seconds(30));
  app->scenePhaseChanged(ScenePhase::background);
  clock->advance(seconds(30));
  app->scenePhaseChanged(ScenePhase::active);
  EXPECT_EQ(app->lock(), LockState::locked);
  EXPECT_EQ(std::count(events.begin(), events.end(), DiagnosticEvent::Kind::enteredBackground), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), DiagnosticEvent::Kind::appLocked), 1);
}

TEST_F(LockTest, LockingForgetsTheKeyAndAReturnToAFailedLockStartsNothing) {
  app->lockNow();
  EXPECT_EQ(app->lock(), LockState::locked);
  EXPECT_FALSE(app->environment()->vault->isUnlocked());
  run([&](auto done) { app->unlock(done); });
  EXPECT_EQ(app->lock(), LockState::failed);

  locks.clear();
  awayFor(seconds(5));
  EXPECT_EQ(locks, std::vector<std::optional<LockState>>{});
  app->lockNow();  // already locked
  EXPECT_EQ(std::count(events.begin(), events.end(), DiagnosticEvent::Kind::appLocked), 1);
}

TEST_F(LockTest, NothingLocksOutsideTheMainPhase) {
  Harness fresh;
  fresh.keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*fresh.authentication);
  auto model = fresh.model();
  run([&](auto done) { model->launch(done); });
  ASSERT_EQ(model->phase(), Phase::setup);
  model->lockNow();
  model->scenePhaseChanged(ScenePhase::background);
  EXPECT_EQ(model->lock(), std::nullopt);
  EXPECT_EQ(std::count(fresh.events.begin(), fresh.events.end(), DiagnosticEvent::Kind::appLocked), 0);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
