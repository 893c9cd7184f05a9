#include "SettingsUI/Quick/PrivacyModel.hpp"

#include "SettingsUI/PrivacyHome.hpp"
#include "SettingsUI/PrivacyHomeRows.hpp"
#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <array>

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

constexpr std::array<NameDisplay, 2> allNameDisplays{NameDisplay::initialsOnly, NameDisplay::fullNames};

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

PrivacyModel::PrivacyModel(PrivacySettings settings, PrivacyStatus status, Modes::FeaturePolicy features,
                           PrivacyActions actions, std::function<void(const PrivacySettings&)> onChange,
                           QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      status_(status),
      features_(std::move(features)),
      actions_(std::move(actions)),
      onChange_(std::move(onChange)) {}

void PrivacyModel::setStatus(const PrivacyStatus& status) {
  if (status == status_) return;
  status_ = status;
  emit statusChanged();
}

QVariantMap PrivacyModel::rows() const {
  const auto rows = privacyHomeRows(features_, status_, actions_);
  return {
      {"showsAppUse", rows.appUseSubtitle.has_value()},
      {"appUseSubtitle", text(rows.appUseSubtitle.value_or(""))},
      {"showsDevices", rows.showsDevices},
      {"showsSync", rows.syncSubtitle.has_value()},
      {"syncSubtitle", text(rows.syncSubtitle.value_or(""))},
      {"syncNeedsTheUser", rows.syncNeedsTheUser},
      {"showsTranscribingDevices", rows.showsTranscribingDevices},
      {"dividerBeforeTranscribingDevices", rows.dividerBeforeTranscribingDevices},
      {"showsNames", rows.showsNames},
      {"showsKeeping", rows.showsKeeping},
      {"showsTransfer", rows.showsTransfer},
      {"documentsTitle", text(rows.documentsTitle)},
      {"showsActivityLog", rows.showsActivityLog},
      {"showsAcknowledgements", rows.showsAcknowledgements},
      {"dividerBeforeAcknowledgements", rows.dividerBeforeAcknowledgements},
      {"showsPrivacyPolicy", rows.showsPrivacyPolicy},
      {"showsTerms", rows.showsTerms},
      {"showsAboutICloud", rows.showsAboutICloud},
      {"showsHelps", rows.showsHelps},
      {"showsShare", rows.showsShare},
      {"showsRate", rows.showsRate},
      {"dividerBeforeRate", rows.dividerBeforeRate},
      {"showsDiagnostics", rows.showsDiagnostics},
  };
}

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

QVariantList PrivacyModel::nameChoices() const {
  QVariantList list;
  for (const auto display : allNameDisplays)
    list.append(QVariantMap{{"value", static_cast<int>(display)}, {"label", text(nameDisplayLabel(display))}});
  return list;
}

int PrivacyModel::nameIndex() const {
  const auto it = std::find(allNameDisplays.begin(), allNameDisplays.end(), settings_.nameDisplay);
  return static_cast<int>(it - allNameDisplays.begin());
}

QString PrivacyModel::voiceTitle() const { return text(voiceRowNow().title); }
QString PrivacyModel::voiceSubtitle() const { return text(voiceRowNow().subtitle); }
QString PrivacyModel::voiceTrailing() const { return text(voiceRowNow().trailing); }

VoiceRow PrivacyModel::voiceRowNow() const {
  std::optional<std::string> recordedOn;
  if (status_.voiceSampleDate) {
    const auto date = QDateTime::fromSecsSinceEpoch(*status_.voiceSampleDate).date();
    recordedOn = QLocale().toString(date, QStringLiteral("d MMM yyyy")).toStdString();
  }
  return voiceRow(features_.enrolsVoiceInSetup, recordedOn);
}

QString PrivacyModel::aboutICloud() const { return text(joinedText(PrivacyWording::iCloudParagraphs())); }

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

void PrivacyModel::chooseNames(int index) {
  if (index < 0 || index >= static_cast<int>(allNameDisplays.size())) return;
  update([&](PrivacySettings& s) { s.nameDisplay = allNameDisplays[static_cast<std::size_t>(index)]; });
}

void PrivacyModel::setSharesAudioAtSpeechCuts(bool on) {
  update([&](PrivacySettings& s) { s.sharesAudioAtSpeechCuts = on; });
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

void PrivacyModel::open(const QString& row) {
  const std::pair<const char*, const std::optional<PrivacyActions::Action>*> optional[] = {
      {"app-use", &actions_.openAppUse},
      {"icloud-sync", &actions_.openSync},
      {"transcribing-devices", &actions_.openTranscribingDevices},
      {"transfer", &actions_.transferToNewPhone},
      {"acknowledgements", &actions_.openAcknowledgements},
      {"privacy-policy", &actions_.openPrivacyPolicy},
      {"terms", &actions_.openTerms},
      {"rate", &actions_.rateOnAppStore},
      {"diagnostics", &actions_.openDiagnostics},
  };
  for (const auto& [name, action] : optional)
    if (row == QLatin1String(name) && *action && **action) return (**action)();
  const std::pair<const char*, const PrivacyActions::Action*> required[] = {
      {"languages", &actions_.openLanguages},
      {"activity-log", &actions_.openActivityLog},
      {"voice-sample", &actions_.recordVoiceSample},
  };
  for (const auto& [name, action] : required)
    if (row == QLatin1String(name) && *action) return (*action)();
}

void PrivacyModel::sharePage() {
  if (!actions_.sharePage) return;
  QGuiApplication::clipboard()->setText(
      text(PrivacyWording::shareMessage()) + QLatin1Char(' ') + text(*actions_.sharePage));
}

void PrivacyModel::startDeletion() {
  if (deletionStart(syncIsOn(), actions_.chooseDeletionScope.has_value()) == DeletionStart::chooseScope) {
    if (*actions_.chooseDeletionScope) (*actions_.chooseDeletionScope)();
    return;
  }
  confirmingDeletion_ = true;
  emit changed();
}

void PrivacyModel::answerDeletion(bool confirmed) {
  confirmingDeletion_ = false;
  if (confirmed) {
    ++deletions_;
    if (actions_.deleteEverything) actions_.deleteEverything();
  }
  emit changed();
}

}  // namespace tolva::SettingsUI
