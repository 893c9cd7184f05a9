#include "SettingsWindow/Quick/PrivacyPaneModel.hpp"

#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"
#include "SettingsWindow/PaneWording.hpp"
#include "SettingsWindow/Quick/ActivityLogModel.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <algorithm>

namespace tolva::SettingsWindow {

using SettingsUI::NameDisplay;

namespace {

QStringList texts(const std::vector<std::int64_t>& values, std::string (*text)(std::int64_t)) {
  QStringList list;
  for (auto value : values) list << QString::fromStdString(text(value));
  return list;
}

int indexOf(const std::vector<std::int64_t>& values, std::int64_t value) {
  const auto at = std::find(values.begin(), values.end(), value);
  return at == values.end() ? -1 : int(at - values.begin());
}

}  // namespace

PrivacyPaneModel::PrivacyPaneModel(SettingsHost& host, QObject* parent) : QObject(parent), host_(host) {
  connect(&host_, &SettingsHost::settingsChanged, this, &PrivacyPaneModel::changed);
  auto followSync = [this] {
    if (auto* sync = host_.syncModel()) {
      connect(sync, &SyncUI::SyncModel::statusChanged, this, &PrivacyPaneModel::changed, Qt::UniqueConnection);
      connect(sync, &SyncUI::SyncModel::deletionChanged, this, &PrivacyPaneModel::sheetsChanged, Qt::UniqueConnection);
    }
    emit changed();
  };
  connect(&host_, &SettingsHost::syncChanged, this, followSync);
  followSync();
}

TolvaUI::LibraryReach PrivacyPaneModel::reach() const {
  const auto* sync = host_.syncModel();
  return sync && sync->isOn() ? TolvaUI::LibraryReach::iCloud : TolvaUI::LibraryReach::thisDevice;
}

QString PrivacyPaneModel::summary() const {
  return QString::fromStdString(SettingsUI::joinedText(SettingsUI::PrivacyWording{reach()}.summaryParagraphs()));
}

QString PrivacyPaneModel::aboutICloud() const {
  return QString::fromStdString(SettingsUI::joinedText(SettingsUI::PrivacyWording::iCloudParagraphs()));
}

QString PrivacyPaneModel::deletionMessage() const {
  return QString::fromStdString(SettingsUI::joinedText(SettingsUI::PrivacyWording{reach()}.deletionParagraphs()));
}

void PrivacyPaneModel::setSharesAudioAtSpeechCuts(bool on) {
  host_.updateSettings([on](AppModel::AppSettings& settings) { settings.privacy.sharesAudioAtSpeechCuts = on; });
}

bool PrivacyPaneModel::showsFullNames() const {
  return host_.settings().privacy.nameDisplay == NameDisplay::fullNames;
}

void PrivacyPaneModel::setShowsFullNames(bool on) {
  host_.updateSettings([on](AppModel::AppSettings& settings) {
    settings.privacy.nameDisplay = on ? NameDisplay::fullNames : NameDisplay::initialsOnly;
  });
}

QStringList PrivacyPaneModel::audioChoices() const {
  return texts(host_.settings().privacy.retention.audioChoices(), audioKeepingText);
}

int PrivacyPaneModel::audioIndex() const {
  const auto& retention = host_.settings().privacy.retention;
  return indexOf(retention.audioChoices(), retention.audioKeeping());
}

QStringList PrivacyPaneModel::transcriptChoices() const {
  return texts(host_.settings().privacy.retention.transcriptChoices(), transcriptKeepingText);
}

int PrivacyPaneModel::transcriptIndex() const {
  const auto& retention = host_.settings().privacy.retention;
  return indexOf(retention.transcriptChoices(), retention.transcriptKeeping());
}

void PrivacyPaneModel::chooseAudio(int index) {
  const auto choices = host_.settings().privacy.retention.audioChoices();
  if (index < 0 || index >= int(choices.size())) return;
  const auto value = choices[std::size_t(index)];
  host_.updateSettings([value](AppModel::AppSettings& settings) { settings.privacy.retention.setAudioKeeping(value); });
}

void PrivacyPaneModel::chooseTranscript(int index) {
  const auto choices = host_.settings().privacy.retention.transcriptChoices();
  if (index < 0 || index >= int(choices.size())) return;
  const auto value = choices[std::size_t(index)];
  host_.updateSettings(
      [value](AppModel::AppSettings& settings) { settings.privacy.retention.setTranscriptKeeping(value); });
}

bool PrivacyPaneModel::isChoosingDeletionScope() const {
  const auto* sync = host_.syncModel();
  return sync && sync->isChoosingDeletionScope();
}

QObject* PrivacyPaneModel::syncModel() const { return host_.syncModel(); }

QObject* PrivacyPaneModel::activityLog() const { return activityLog_; }

void PrivacyPaneModel::openActivityLog() {
  if (activityLog_) return;
  activityLog_ = new ActivityLogModel(host_, this);
  emit sheetsChanged();
}

void PrivacyPaneModel::closeActivityLog() {
  if (!activityLog_) return;
  activityLog_->deleteLater();
  activityLog_ = nullptr;
  emit sheetsChanged();
}

void PrivacyPaneModel::setShowsAcknowledgements(bool shown) {
  if (shown == showsAcknowledgements_) return;
  showsAcknowledgements_ = shown;
  emit sheetsChanged();
}

QVariantList PrivacyPaneModel::credits() const {
  QVariantList list;
  for (const auto& credit : host_.credits()) {
    QStringList links;
    for (const auto& link : credit.links) links << QString::fromStdString(link);
    list << QVariantMap{{"name", QString::fromStdString(credit.name)},
                        {"role", QString::fromStdString(credit.role)},
                        {"notice", QString::fromStdString(credit.notice)},
                        {"licenceName", QString::fromStdString(credit.licenceName)},
                        {"licenceLink", QString::fromStdString(credit.licenceLink)},
                        {"links", links}};
  }
  return list;
}

void PrivacyPaneModel::startDeletion() {
  auto* sync = host_.syncModel();
  if (sync && sync->isOn()) {
    sync->setDeletesEverywhere(true);
    sync->setIsChoosingDeletionScope(true);
    return;
  }
  isConfirmingDelete_ = true;
  emit sheetsChanged();
}

void PrivacyPaneModel::answerDeletion(bool confirmed) {
  isConfirmingDelete_ = false;
  emit sheetsChanged();
  if (confirmed) host_.eraseEverything();
}

}  // namespace tolva::SettingsWindow
