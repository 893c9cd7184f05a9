#include "SettingsWindow/Quick/RecordingPaneModel.hpp"

#include "RecordingScreens/RecordingTexts.hpp"
#include "SettingsUI/SettingsStrings.hpp"
#include "SettingsWindow/RecordingPaneRules.hpp"
#include "TolvaCore/RawEnumeration.hpp"

#include <Qt>

namespace tolva::SettingsWindow {

using Capture::MacRecordingSource;
using DesktopRecording::MacRecordingSettings;
using DesktopRecording::ShortcutAction;

namespace {

constexpr MacRecordingSource sourceOrder[] = {MacRecordingSource::call, MacRecordingSource::microphoneOnly,
                                              MacRecordingSource::macSoundOnly};

std::optional<ShortcutAction> actionNamed(const QString& name) {
  return TolvaCore::fromRawValue<ShortcutAction>(name.toStdString());
}

}  // namespace

RecordingPaneModel::RecordingPaneModel(SettingsHost& host, QObject* parent) : QObject(parent), host_(host) {
  connect(&host_, &SettingsHost::recordingSettingsChanged, this, &RecordingPaneModel::changed);
}

QStringList RecordingPaneModel::microphones() const {
  QStringList labels;
  for (const auto& choice : microphoneChoices(host_.microphones(), host_.recordingSettings().microphoneUID))
    labels << QString::fromStdString(choice.label);
  return labels;
}

int RecordingPaneModel::microphoneIndex() const {
  const auto chosen = host_.recordingSettings().microphoneUID;
  const auto choices = microphoneChoices(host_.microphones(), chosen);
  for (std::size_t index = 0; index < choices.size(); ++index)
    if (choices[index].uid == chosen) return int(index);
  return 0;
}

QStringList RecordingPaneModel::sources() const {
  QStringList titles;
  for (const auto source : sourceOrder) titles << QString::fromStdString(RecordingScreens::sourceTitle(source));
  return titles;
}

int RecordingPaneModel::sourceIndex() const {
  const auto source = host_.recordingSettings().defaultSource;
  for (int index = 0; index < int(std::size(sourceOrder)); ++index)
    if (sourceOrder[index] == source) return index;
  return 0;
}

void RecordingPaneModel::setShowsTrayIcon(bool shows) {
  change([shows](MacRecordingSettings& settings) { settings.showsMenuBarItem = shows; });
}

QVariantList RecordingPaneModel::shortcuts() const {
  const auto settings = host_.recordingSettings();
  const auto unavailable = host_.unavailableShortcuts();
  QVariantList rows;
  for (const auto action : TolvaCore::allCases<ShortcutAction>()) {
    const auto combo = settings.shortcuts.combos.find(action);
    const bool assigned = combo != settings.shortcuts.combos.end();
    const bool isRecording = recording_ == action;
    const auto button = isRecording ? SettingsUI::localized("Press the keys…")
                        : assigned  ? shortcutText(combo->second)
                                    : SettingsUI::localized("Record Shortcut");
    const auto note = assigned && unavailable.contains(action)
                          ? SettingsUI::localized("Another application uses these keys. Choose others.")
                          : std::string();
    rows << QVariantMap{{"name", QString::fromStdString(std::string(TolvaCore::rawValue(action)))},
                        {"title", QString::fromStdString(shortcutActionTitle(action))},
                        {"button", QString::fromStdString(button)},
                        {"note", QString::fromStdString(note)},
                        {"canClear", assigned && !isRecording}};
  }
  return rows;
}

void RecordingPaneModel::chooseMicrophone(int index) {
  const auto choices = microphoneChoices(host_.microphones(), host_.recordingSettings().microphoneUID);
  if (index < 0 || index >= int(choices.size())) return;
  change([uid = choices[index].uid](MacRecordingSettings& settings) { settings.microphoneUID = uid; });
}

void RecordingPaneModel::chooseSource(int index) {
  if (index < 0 || index >= int(std::size(sourceOrder))) return;
  change([source = sourceOrder[index]](MacRecordingSettings& settings) { settings.defaultSource = source; });
}

void RecordingPaneModel::recordShortcut(const QString& action) {
  const auto named = actionNamed(action);
  if (!named || named == recording_) return;
  recording_ = named;
  emit changed();
}

bool RecordingPaneModel::keyPressed(int key, bool control, bool alt, bool shift, bool super) {
  if (!recording_) return false;
  if (key == Qt::Key_Escape && !(control || alt || shift || super)) {
    recording_.reset();
    emit changed();
    return true;
  }
  const auto combo = shortcutCombo({key, control, alt, shift, super});
  if (!combo) return false;
  const auto action = *recording_;
  recording_.reset();
  change([action, combo = *combo](MacRecordingSettings& settings) {
    // One combo serves one action: giving it to this one takes it from another.
    std::erase_if(settings.shortcuts.combos, [&](const auto& entry) { return entry.second == combo; });
    settings.shortcuts.combos[action] = combo;
  });
  emit changed();
  return true;
}

void RecordingPaneModel::clearShortcut(const QString& action) {
  const auto named = actionNamed(action);
  if (!named) return;
  change([named](MacRecordingSettings& settings) { settings.shortcuts.combos.erase(*named); });
}

void RecordingPaneModel::change(const std::function<void(MacRecordingSettings&)>& edit) {
  auto settings = host_.recordingSettings();
  const auto before = settings;
  edit(settings);
  if (settings != before) host_.setRecordingSettings(settings);
}

}  // namespace tolva::SettingsWindow
