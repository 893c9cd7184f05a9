// Locking the library, and locking it when the application was away.
#include "AppModel/AppModel.hpp"

#include "AppModel/AwayLock.hpp"

#include <chrono>

namespace tolva::AppModel {

using AppServices::DiagnosticEvent;

namespace {

// How long a suspending platform lets a job run in the background.
constexpr std::chrono::seconds backgroundGrace{20};

}  // namespace

void AppModel::lockNow() {
  if (phase_ != Phase::main || lock_) return;
  setLock(LockState::locked);
  closeAllReviews();
  platform_.record(DiagnosticEvent::Kind::appLocked, jobRemains() ? 1 : 0);
  QMetaObject::invokeMethod(this, [this] { syncCoordinator().libraryLocked(); }, Qt::QueuedConnection);
  lockVaultIfIdle();
}

void AppModel::lockVaultIfIdle() {
  if (!environment_ || !lock_ || *lock_ == LockState::unlocking) return;
  // The key stays while a job still needs it; the change after the job's end
  // comes back here.
  if (jobRemains()) return;
  environment_->vault->lock();
}

void AppModel::scenePhaseChanged(ScenePhase scene) {
  const AwayLock away{locksWhenLeft_, settings_.privacy.autoLock};
  switch (scene) {
    case ScenePhase::inactive:
      return;
    case ScenePhase::background: {
      if (leftForegroundAt_) return;
      leftForegroundAt_ = platform_.clock->now();
      platform_.record(DiagnosticEvent::Kind::enteredBackground, std::nullopt);
      backgroundTimer_ = {};
      if (platform_.suspendsInBackground)
        backgroundTimer_ = platform_.clock->after(backgroundGrace, this, [this] { jobs().hold().setPauseRequested(true); });
      const bool isCurrent = jobs_ && jobs_->current();
      const bool isWaiting = jobs_ && !jobs_->waiting().empty();
      if (isLibraryOpen() && !isCurrent && away.locksAtOnce(isWaiting)) lockNow();
      return;
    }
    case ScenePhase::active: {
      backgroundTimer_ = {};
      if (jobs_) jobs_->hold().setPauseRequested(false);
      const auto departure = leftForegroundAt_;
      if (departure) platform_.record(DiagnosticEvent::Kind::enteredForeground, std::nullopt);
      leftForegroundAt_.reset();
      if (departure && isLibraryOpen()) {
        const std::chrono::duration<double> awayFor = platform_.clock->now() - *departure;
        if (away.locks(awayFor.count())) lockNow();
      }
      if (!lock_)
        QMetaObject::invokeMethod(this, [this] { jobs().resumeInterrupted(); }, Qt::QueuedConnection);
      QMetaObject::invokeMethod(this, [this] { syncCoordinator().syncNow(); }, Qt::QueuedConnection);
      if (departure && phase_ == Phase::main && lock_ == LockState::locked && !hooks_.noAutoUnlock)
        QMetaObject::invokeMethod(this, [this] { unlock(); }, Qt::QueuedConnection);
      return;
    }
  }
}

}  // namespace tolva::AppModel
