// Erasing the library on this computer and starting first-run setup again.
#include "AppModel/AppModel.hpp"

namespace tolva::AppModel {

void AppModel::eraseEverything(Done done) {
  if (!environment_) {
    if (done) done();
    return;
  }
  // Nothing else reads or writes the library while it goes.
  jobs().stopAll([this, done] { syncCoordinator().close([this, done] { eraseStoppedLibrary(done); }); });
}

void AppModel::eraseStoppedLibrary(Done done) {
  const auto finish = [done] {
    if (done) done();
  };
  if (!environment_) return finish();
  closeAllReviews();
  setPath({});
  auto erased = std::move(*environment_);
  environment_.reset();
  erased.eraseStoredLibrary();
  platform_.eraseDiagnostics();
  try {
    platform_.preferences->removeValue(hooks_.scopedKey("setupCompleted"));
  } catch (...) {
    // The erased library has no key; a launch without setup finds it missing.
  }
  publishLists({});
  setVoiceSampleDate(std::nullopt);
  setSyncTurnOn(nullptr);
  setIsOfferingSyncInSetup(false);
  setLock(std::nullopt);
  try {
    environment_ = openEnvironment();
  } catch (...) {
    setPhase(Phase::failed);
    return finish();
  }
  syncCoordinator().open(*environment_, biometry_, [this, finish] {
    beginSetup();
    finish();
  });
}

void AppModel::startOverIfKeyMissing(Done done) {
  if (lock_ == LockState::keyMissing) return eraseEverything(std::move(done));
  if (done) done();
}

}  // namespace tolva::AppModel
