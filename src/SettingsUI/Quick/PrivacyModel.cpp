#include "SettingsUI/Quick/PrivacyModel.hpp"

#include "SettingsUI/PrivacyHome.hpp"
#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <algorithm>

namespace tolva::SettingsUI {

namespace {

// The desktop application runs on the owner's computer.
constexpr auto deviceKind = DeviceCapacity::DeviceKind::mac;

QVariantList choiceList(const std::vector<std::int64_t>& values, std::string (*label)(std::int64_t)) {
  QVariantList list;
  for (const auto value : values)
    list.append(QVariantMap{{"value", QVariant::fromValue<qint64>(value)}, {"label", QString::fromStdString(label(value))}});
  return list;
}

int indexOf(const std::vector<std::int64_t>& values, std::int64_t value) {
  const auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

PrivacyWording wordingFor(bool syncIsOn) {
  return {syncIsOn ? TolvaUI::LibraryReach::iCloud : TolvaUI::LibraryReach::thisDevice, deviceKind};
}

}  // namespace

PrivacyModel::PrivacyModel(PrivacySettings settings, PrivacyStatus status,
                           std::function<void(const PrivacySettings&)> onChange, std::function<void()> deleteEverything,
                           QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      status_(status),
      onChange_(std::move(onChange)),
      deleteEverything_(std::move(deleteEverything)) {}

QString PrivacyModel::summary() const {
  const auto wording = wordingFor(syncIsOn());
  return QString::fromStdString(joinedText(wording.summaryParagraphs()));
}

QString PrivacyModel::backup() const {
  const auto wording = wordingFor(syncIsOn());
  return QString::fromStdString(joinedText(wording.backupParagraphs()));
}

QString PrivacyModel::unlockTitle() const { return QString::fromStdString(unlockRow(status_.biometry).title); }
QString PrivacyModel::unlockSubtitle() const { return QString::fromStdString(unlockRow(status_.biometry).subtitle); }

QVariantList PrivacyModel::autoLockChoices() const {
  QVariantList list;
  for (const auto delay : allAutoLockDelays)
    list.append(QVariantMap{{"value", static_cast<int>(delay)}, {"label", QString::fromStdString(autoLockLabel(delay))}});
  return list;
}

int PrivacyModel::autoLockIndex() const {
  const auto it = std::find(allAutoLockDelays.begin(), allAutoLockDelays.end(), settings_.autoLock);
  return static_cast<int>(it - allAutoLockDelays.begin());
}

QVariantList PrivacyModel::audioChoices() const {
  return choiceList(settings_.retention.audioChoices(), audioKeepingLabel);
}
int PrivacyModel::audioIndex() const {
  return indexOf(settings_.retention.audioChoices(), settings_.retention.audioKeeping());
}
QVariantList PrivacyModel::transcriptChoices() const {
  return choiceList(settings_.retention.transcriptChoices(), transcriptKeepingLabel);
}
int PrivacyModel::transcriptIndex() const {
  return indexOf(settings_.retention.transcriptChoices(), settings_.retention.transcriptKeeping());
}

QString PrivacyModel::deleteFootnote() const { return QString::fromStdString(SettingsUI::deleteFootnote(syncIsOn())); }
QString PrivacyModel::deletionMessage() const {
  return QString::fromStdString(deletionConfirmationMessage(syncIsOn(), deviceKind));
}

template <class Change>
void PrivacyModel::update(Change change) {
  auto next = settings_;
  change(next);
  if (next == settings_) return;
  settings_ = next;
  if (onChange_) onChange_(settings_);
  emit changed();
}

void PrivacyModel::chooseAutoLock(int index) {
  if (index < 0 || index >= static_cast<int>(allAutoLockDelays.size())) return;
  update([&](PrivacySettings& s) { s.autoLock = allAutoLockDelays[static_cast<std::size_t>(index)]; });
}

void PrivacyModel::chooseAudio(int index) {
  const auto choices = settings_.retention.audioChoices();
  if (index >= 0 && index < static_cast<int>(choices.size())) setAudioKeeping(choices[static_cast<std::size_t>(index)]);
}

void PrivacyModel::chooseTranscript(int index) {
  const auto choices = settings_.retention.transcriptChoices();
  if (index >= 0 && index < static_cast<int>(choices.size()))
    setTranscriptKeeping(choices[static_cast<std::size_t>(index)]);
}

void PrivacyModel::setAudioKeeping(qint64 value) {
  update([&](PrivacySettings& s) { s.retention.setAudioKeeping(value); });
}

void PrivacyModel::setTranscriptKeeping(qint64 value) {
  update([&](PrivacySettings& s) { s.retention.setTranscriptKeeping(value); });
}

void PrivacyModel::startDeletion() {
  // Without a scope screen on the desktop, the confirmation always asks.
  confirmingDeletion_ = true;
  emit changed();
}

void PrivacyModel::answerDeletion(bool confirmed) {
  confirmingDeletion_ = false;
  if (confirmed) {
    ++deletions_;
    if (deleteEverything_) deleteEverything_();
  }
  emit changed();
}

}  // namespace tolva::SettingsUI
