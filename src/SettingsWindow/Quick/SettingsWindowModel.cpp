#include "SettingsWindow/Quick/SettingsWindowModel.hpp"

#include "SettingsWindow/Quick/GeneralPaneModel.hpp"
#include "SettingsWindow/Quick/PrivacyPaneModel.hpp"
#include "SettingsWindow/Quick/RecordingPaneModel.hpp"
#include "SettingsWindow/Quick/SyncPaneModel.hpp"
#include "SettingsWindow/SettingsPanes.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

namespace tolva::SettingsWindow {

SettingsWindowModel::SettingsWindowModel(SettingsHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      general_(new GeneralPaneModel(host, this)),
      recording_(new RecordingPaneModel(host, this)),
      privacy_(new PrivacyPaneModel(host, this)),
      sync_(new SyncPaneModel(host, this)) {
  connect(&host_, &SettingsHost::openChanged, this, [this] {
    if (!host_.isOpen()) {
      // Closing rebuilds the panes' screens on the next opening.
      if (languages_) languages_->deleteLater();
      if (diagnostics_) diagnostics_->deleteLater();
      languages_ = diagnostics_ = nullptr;
      emit screensChanged();
    } else {
      makeScreenModel();
    }
    emit openChanged();
  });
  connect(&host_, &SettingsHost::syncChanged, this, [this] {
    followSyncDeletion();
    emit panesChanged();
  });
  followSyncDeletion();
}

QVariantList SettingsWindowModel::panes() const {
  QVariantList list;
  for (const auto& tab : paneTabs(host_.syncModel() != nullptr))
    list << QVariantMap{{"name", QString::fromStdString(tab.name)},
                        {"title", QString::fromStdString(tab.title)},
                        {"symbol", QString::fromStdString(tab.symbol)}};
  return list;
}

void SettingsWindowModel::setPane(const QString& pane) {
  if (pane == pane_) return;
  const bool leavesLanguages = pane_ == QLatin1String("languages");
  pane_ = pane;
  emit paneChanged();
  if (leavesLanguages) host_.leftLanguages();
  makeScreenModel();
}

QObject* SettingsWindowModel::general() const { return general_; }
QObject* SettingsWindowModel::recording() const { return recording_; }
QObject* SettingsWindowModel::privacy() const { return privacy_; }
QObject* SettingsWindowModel::sync() const { return sync_; }

void SettingsWindowModel::makeScreenModel() {
  if (!host_.isOpen()) return;
  if (pane_ == QLatin1String("languages") && !languages_) {
    languages_ = host_.makeLanguagesModel(this);
    if (languages_) emit screensChanged();
  } else if (pane_ == QLatin1String("diagnostics") && !diagnostics_) {
    diagnostics_ = host_.makeDiagnosticsModel(this);
    if (diagnostics_) emit screensChanged();
  }
}

void SettingsWindowModel::followSyncDeletion() {
  auto* sync = host_.syncModel();
  if (!sync) return;
  // Whichever pane asked, the synced deletion is followed by the local erase.
  connect(sync, &SyncUI::SyncModel::deletionFinished, this, &SettingsWindowModel::syncDeletionFinished,
          Qt::UniqueConnection);
}

void SettingsWindowModel::syncDeletionFinished(bool succeeded, bool) {
  if (succeeded) host_.eraseEverything();
}

}  // namespace tolva::SettingsWindow
