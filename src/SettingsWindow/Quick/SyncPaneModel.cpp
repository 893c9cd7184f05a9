#include "SettingsWindow/Quick/SyncPaneModel.hpp"

#include "SyncUI/Quick/SyncModel.hpp"

namespace tolva::SettingsWindow {

SyncPaneModel::SyncPaneModel(SettingsHost& host, QObject* parent) : QObject(parent), host_(host) {
  auto followSync = [this] {
    if (auto* sync = host_.syncModel())
      connect(sync, &SyncUI::SyncModel::statusChanged, this, &SyncPaneModel::changed, Qt::UniqueConnection);
    emit changed();
  };
  connect(&host_, &SettingsHost::syncChanged, this, followSync);
  connect(&host_, &SettingsHost::syncTurnOnChanged, this, &SyncPaneModel::turnOnChanged);
  followSync();
}

QObject* SyncPaneModel::syncModel() const { return host_.syncModel(); }

bool SyncPaneModel::showsTranscribeArrivals() const {
  const auto* sync = host_.syncModel();
  if (!sync) return false;
  return SettingsWindow::showsTranscribeArrivals(sync->status().isOn, sync->status().needsLibraryKey,
                                                 host_.deviceTier());
}

QObject* SyncPaneModel::turnOn() const { return opensHere_ ? host_.syncTurnOn() : nullptr; }

void SyncPaneModel::beginTurnOn() {
  if (host_.syncTurnOn()) return;
  opensHere_ = true;
  host_.beginSyncTurnOn();
  emit turnOnChanged();
}

void SyncPaneModel::finishTurnOn(int outcome) {
  host_.finishSyncTurnOn(static_cast<SyncUI::SyncTurnOnModel::Outcome>(outcome));
  opensHere_ = false;
  emit turnOnChanged();
}

void SyncPaneModel::closeTurnOn() { host_.finishSyncTurnOn(std::nullopt); }

}  // namespace tolva::SettingsWindow
