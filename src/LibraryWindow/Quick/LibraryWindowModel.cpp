#include "LibraryWindow/Quick/LibraryWindowModel.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "LibraryWindow/RecordingDrag.hpp"
#include "LibraryWindow/RecordingRowText.hpp"
#include "LibraryWindow/SectionDisplay.hpp"
#include "LibraryWindow/SyncStatusLine.hpp"
#include "LibraryWindow/WindowLayout.hpp"

#include <QVariantMap>

namespace tolva::LibraryWindow {

namespace {

using LibraryUI::LibrarySection;
using TolvaCore::Uuid;

QString q(const std::string& text) { return QString::fromStdString(text); }

QString keyOf(const LibrarySection& section) {
  if (std::holds_alternative<LibrarySection::All>(section.value)) return "all";
  if (std::holds_alternative<LibrarySection::ToCheck>(section.value)) return "toCheck";
  if (std::holds_alternative<LibrarySection::Transcribing>(section.value)) return "transcribing";
  return q(std::get<LibrarySection::Folder>(section.value).id.text());
}

std::optional<LibrarySection> sectionOf(const QString& key) {
  if (key == "all") return LibrarySection::all();
  if (key == "toCheck") return LibrarySection::toCheck();
  if (key == "transcribing") return LibrarySection::transcribing();
  if (const auto id = Uuid::parse(key.toStdString())) return LibrarySection::folder(*id);
  return std::nullopt;
}

// Only horizontal white space counts: a search of a line break alone is a
// search that found nothing.
bool isBlankSearch(const QString& text) {
  for (const QChar c : text)
    if (c != QChar::Tabulation && c.category() != QChar::Separator_Space) return false;
  return true;
}

}  // namespace

LibraryWindowModel::LibraryWindowModel(LibraryUI::LibraryModel& library, LibraryActions actions,
                                       std::function<TolvaCore::Date()> now, TolvaCore::Calendar calendar,
                                       QObject* parent)
    : QObject(parent), library_(library), actions_(std::move(actions)), now_(std::move(now)), calendar_(std::move(calendar)) {
  using LibraryUI::LibraryModel;
  for (auto signal : {&LibraryModel::recordingsChanged, &LibraryModel::foldersChanged, &LibraryModel::sectionChanged,
                      &LibraryModel::searchTextChanged}) {
    connect(&library_, signal, this, &LibraryWindowModel::libraryChanged);
    connect(&library_, signal, this, &LibraryWindowModel::rowsChanged);
  }
  connect(&library_, &LibraryModel::syncStatusChanged, this, &LibraryWindowModel::libraryChanged);
  connect(&library_, &LibraryModel::syncStatusChanged, this, &LibraryWindowModel::rowsChanged);
  connect(&library_, &LibraryModel::shownColumnsChanged, this, &LibraryWindowModel::libraryChanged);
  connect(&library_, &LibraryModel::recordingsChanged, this, &LibraryWindowModel::selectionChanged);
  connect(&library_, &LibraryModel::selectedRecordingIDChanged, this, &LibraryWindowModel::selectionChanged);
  minute_.setInterval(60'000);
  connect(&minute_, &QTimer::timeout, this, &LibraryWindowModel::clockChanged);
  minute_.start();
}

QVariantList LibraryWindowModel::sections() const {
  const auto& folders = library_.folders();
  const auto chosen = library_.section();
  auto entry = [&](const LibrarySection& section, bool isFolder) {
    return QVariantMap{{"key", keyOf(section)},
                       {"title", q(SectionDisplay::title(section, folders))},
                       {"icon", q(SectionDisplay::icon(section, folders))},
                       {"count", QVariant::fromValue<qint64>(library_.count(section))},
                       {"isFolder", isFolder},
                       {"isSelected", chosen == section}};
  };
  QVariantList list;
  for (const auto& section : LibrarySection::fixedSections) list.append(entry(section, false));
  for (const auto& folder : folders) list.append(entry(LibrarySection::folder(folder.id), true));
  return list;
}

QString LibraryWindowModel::listTitle() const {
  return q(SectionDisplay::title(library_.section().value_or(LibrarySection::all()), library_.folders()));
}

QVariantList LibraryWindowModel::rows() const {
  const auto now = now_();
  QVariantList list;
  for (const auto& recording : library_.visibleRecordings()) {
    const auto status = RecordingRowText::statusText(recording.status, "en");
    list.append(QVariantMap{
        {"id", q(recording.id.text())},
        {"title", q(recording.title)},
        {"statusText", status ? q(status->text) : QString()},
        {"statusIsCaution", status && status->tone == RecordingRowText::Tone::caution},
        {"detailLine", q(RecordingRowText::detailLine(recording, now, "en", calendar_))}});
  }
  return list;
}

QString LibraryWindowModel::emptyText() const {
  if (!library_.visibleRecordings().empty()) return {};
  if (isEmptySearch()) return searchText();
  return q(LibraryUI::localized("No recordings"));
}

bool LibraryWindowModel::isEmptySearch() const {
  return library_.visibleRecordings().empty() && !isBlankSearch(searchText());
}

QString LibraryWindowModel::selectedId() const {
  const auto& id = library_.selectedRecordingID();
  return id ? q(id->text()) : QString();
}

void LibraryWindowModel::setSelectedId(const QString& id) {
  library_.setSelectedRecordingID(Uuid::parse(id.toStdString()));
}

QString LibraryWindowModel::selectedTitle() const {
  const auto recording = library_.selectedRecording();
  return recording ? q(recording->title) : QString();
}

QString LibraryWindowModel::syncSymbol() const { return q(SyncStatusLine::symbol(library_.syncStatus())); }

QString LibraryWindowModel::syncText() const { return q(SyncStatusLine::text(library_.syncStatus(), now_())); }

double LibraryWindowModel::minimumWidth() const { return WindowLayout::minWindowWidth(library_.shownColumns()); }

void LibraryWindowModel::setDetail(RecordingInspecting* inspector, PlaybackControlling* player) {
  // Always told: a new object may take the address of one just deleted.
  inspector_ = inspector;
  player_ = player;
  emit detailChanged();
}

void LibraryWindowModel::openNewFolder(std::vector<TolvaCore::FolderKind> kinds, NewFolderForm::Create onCreate) {
  newFolder_.reset(new NewFolderForm(
      std::move(kinds), [this] { closeNewFolder(); },
      [this, onCreate = std::move(onCreate)](const Modes::NewFolderDraft& draft) {
        closeNewFolder();
        if (onCreate) onCreate(draft);
      }));
  emit newFolderChanged();
}

void LibraryWindowModel::closeNewFolder() {
  newFolder_.reset();
  emit newFolderChanged();
}

void LibraryWindowModel::selectSection(const QString& key) {
  if (const auto section = sectionOf(key)) library_.setSection(section);
}

QString LibraryWindowModel::dragPayload(const QString& recordingId) const {
  const auto id = Uuid::parse(recordingId.toStdString());
  return id ? q(RecordingDrag::payload(*id)) : QString();
}

bool LibraryWindowModel::dropOnFolder(const QString& folderId, const QStringList& texts) {
  const auto folder = Uuid::parse(folderId.toStdString());
  if (!folder || !actions_.onMove) return false;
  std::vector<std::string> dropped;
  for (const auto& text : texts) dropped.push_back(text.toStdString());
  const auto recordings = RecordingDrag::recordings(dropped);
  if (recordings.empty()) return false;
  for (const auto& recording : recordings) actions_.onMove(recording, *folder);
  return true;
}

void LibraryWindowModel::newRecording() {
  if (actions_.onNewRecording) actions_.onNewRecording();
}

void LibraryWindowModel::importFiles() {
  if (actions_.onImport) actions_.onImport();
}

void LibraryWindowModel::share() {
  if (const auto id = library_.selectedRecordingID(); id && actions_.onShare) actions_.onShare(*id);
}

void LibraryWindowModel::newFolderRequested() {
  if (actions_.onNewFolder) actions_.onNewFolder();
}

void LibraryWindowModel::openSettings() {
  if (actions_.onSettings) actions_.onSettings();
}

}  // namespace tolva::LibraryWindow
