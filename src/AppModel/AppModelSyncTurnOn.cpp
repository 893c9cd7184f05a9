// The flow of turning sync on: opened at the end of setup or from the
// screens, its outcome handed to sync.
#include "AppModel/AppModel.hpp"

#include "ScreenRuntime/ModelProperty.hpp"

namespace tolva::AppModel {

void AppModel::setSyncTurnOn(QObject* flow) {
  if (flow == syncTurnOn_) return;
  if (auto* closed = syncTurnOn_) QMetaObject::invokeMethod(this, [closed] { delete closed; }, Qt::QueuedConnection);
  syncTurnOn_ = flow;
  emit syncTurnOnChanged();
}

void AppModel::setIsOfferingSyncInSetup(bool offering) {
  ScreenRuntime::assignProperty(this, &AppModel::isOfferingSyncInSetupChanged, isOfferingSyncInSetup_, offering);
}

void AppModel::beginSyncTurnOn() {
  if (!syncTurnOn_ && !lock_) {
    if (auto* flow = syncCoordinator().makeTurnOnModel(this)) return setSyncTurnOn(flow);
  }
  setIsOfferingSyncInSetup(false);
}

void AppModel::finishSyncTurnOn(std::optional<SyncTurnOnOutcome> outcome, Done done) {
  if (!syncTurnOn_) {
    if (done) done();
    return;
  }
  setSyncTurnOn(nullptr);
  setIsOfferingSyncInSetup(false);
  QMetaObject::invokeMethod(
      this,
      [this, outcome, done] {
        syncCoordinator().finishTurnOn(outcome, [this, done] {
          refreshLibrary();
          if (done) done();
        });
      },
      Qt::QueuedConnection);
}

}  // namespace tolva::AppModel
