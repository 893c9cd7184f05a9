#include "LibraryWindow/Quick/RecordingInspecting.hpp"

#include "LibraryUI/LibraryFormat.hpp"
#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <QVariantMap>

namespace tolva::LibraryWindow {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QString lengthText(double seconds) {
  return q(LibraryUI::LibraryFormat::durationListText(LibraryUI::LibraryFormat::wholeSecondsDuration(seconds)));
}

}  // namespace

QVariantList RecordingInspecting::speakerRows() const {
  QVariantList rows;
  for (const auto& speaker : SpeakerRules::shown(speakers(), showsAllSpeakers_)) {
    const bool numbered = std::holds_alternative<InspectorSpeaker::Numbered>(speaker.role);
    const bool named = speaker.name.has_value();
    rows.append(QVariantMap{{"id", QVariant::fromValue<qint64>(speaker.id)},
                            {"label", q(SpeakerRules::label(speaker.role))},
                            {"name", q(speaker.name.value_or(""))},
                            {"hasName", named},
                            {"offersField", named || numbered},
                            {"showsTime", named || !numbered},
                            {"timeText", lengthText(speaker.speakingSeconds)},
                            {"styleIndex", QVariant::fromValue<qint64>(speaker.styleIndex)}});
  }
  return rows;
}

QString RecordingInspecting::hiddenSpeakersText() const {
  const auto hidden = SpeakerRules::hidden(speakers(), showsAllSpeakers_);
  if (hidden.empty()) return {};
  return q(TolvaCore::withNumber(LibraryUI::localized("%lld more"), static_cast<long long>(hidden.size())));
}

QString RecordingInspecting::hiddenSpeakersTime() const {
  double seconds = 0;
  for (const auto& speaker : SpeakerRules::hidden(speakers(), showsAllSpeakers_)) seconds += speaker.speakingSeconds;
  return lengthText(seconds);
}

QVariantList RecordingInspecting::recordingRows() const {
  QVariantList rows;
  for (const auto& row : DetailsText::recordingRows(details()))
    rows.append(QVariantMap{{"label", q(row.label)}, {"value", q(row.value)}});
  return rows;
}

QStringList RecordingInspecting::folderNames() const {
  QStringList names;
  if (!details().folderID) names.append(q(LibraryUI::localized("None")));
  for (const auto& folder : folders()) names.append(q(folder.name));
  return names;
}

int RecordingInspecting::folderIndex() const {
  const auto folder = details().folderID;
  if (!folder) return 0;
  const auto offered = folders();
  for (std::size_t i = 0; i < offered.size(); ++i)
    if (offered[i].id == *folder) return static_cast<int>(i);
  return -1;
}

QVariantList RecordingInspecting::keepingLines() const {
  QVariantList lines;
  const auto keeping = details().keeping;
  if (!keeping) return lines;
  if (keeping->sound) lines.append(QVariantMap{{"icon", "clock"}, {"text", q(DetailsText::keepingSound(*keeping->sound))}});
  if (keeping->transcriptYears)
    lines.append(QVariantMap{{"icon", "doc.text"}, {"text", q(DetailsText::transcriptYears(*keeping->transcriptYears))}});
  return lines;
}

void RecordingInspecting::commitName(qint64 id, const QString& draft) {
  for (const auto& speaker : speakers()) {
    if (speaker.id != id) continue;
    if (const auto name = SpeakerRules::rename(draft.toStdString(), speaker.name)) renameSpeaker(id, *name);
    return;
  }
}

void RecordingInspecting::showAllSpeakers() {
  if (showsAllSpeakers_) return;
  showsAllSpeakers_ = true;
  emit changed();
}

void RecordingInspecting::chooseFolder(int index) {
  const bool offersNone = !details().folderID;
  const int folder = index - (offersNone ? 1 : 0);
  const auto offered = folders();
  if (folder < 0 || folder >= static_cast<int>(offered.size())) return;
  moveToFolder(offered[static_cast<std::size_t>(folder)].id);
}

}  // namespace tolva::LibraryWindow
