#include "SettingsWindow/Quick/GeneralPaneModel.hpp"

#include "SettingsUI/Quick/AppUseModel.hpp"
#include "SettingsWindow/PaneWording.hpp"

#include <algorithm>

namespace tolva::SettingsWindow {

using SettingsUI::allAutoLockDelays;

GeneralPaneModel::GeneralPaneModel(SettingsHost& host, QObject* parent) : QObject(parent), host_(host) {
  connect(&host_, &SettingsHost::settingsChanged, this, &GeneralPaneModel::changed);
  connect(&host_, &SettingsHost::locksWhenNotInFrontChanged, this, &GeneralPaneModel::changed);
}

QString GeneralPaneModel::appUseSubtitle() const {
  return QString::fromStdString(SettingsWindow::appUseSubtitle(host_.settings().appUse));
}

QStringList GeneralPaneModel::delayChoices() const {
  QStringList choices;
  for (auto delay : allAutoLockDelays) choices << QString::fromStdString(lockDelayText(delay));
  return choices;
}

int GeneralPaneModel::delayIndex() const {
  const auto at = std::find(allAutoLockDelays.begin(), allAutoLockDelays.end(), host_.settings().privacy.autoLock);
  return at == allAutoLockDelays.end() ? -1 : int(at - allAutoLockDelays.begin());
}

void GeneralPaneModel::chooseDelay(int index) {
  if (index < 0 || index >= int(allAutoLockDelays.size())) return;
  const auto delay = allAutoLockDelays[std::size_t(index)];
  host_.updateSettings([delay](AppModel::AppSettings& settings) { settings.privacy.autoLock = delay; });
}

QObject* GeneralPaneModel::appUse() const { return appUse_; }

void GeneralPaneModel::setIsChangingUse(bool changing) {
  if (changing == isChangingUse()) return;
  if (changing) {
    appUse_ = new SettingsUI::AppUseModel(host_.settings().appUse, host_.patientFolderCount(), this);
    connect(appUse_, &SettingsUI::AppUseModel::changed, this, [this] {
      if (appUse_->use() != host_.settings().appUse) host_.setAppUse(appUse_->use());
    });
  } else {
    appUse_->deleteLater();
    appUse_ = nullptr;
  }
  emit isChangingUseChanged();
}

}  // namespace tolva::SettingsWindow
