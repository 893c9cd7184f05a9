#include "LibraryHomeModel.hpp"

#include "RecordFlowUI/FlowTexts.hpp"
#include "RecordFlowUI/TouchDates.hpp"
#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchLibrary {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString toneName(StateTagText::Tone tone) {
  switch (tone) {
    case StateTagText::Tone::attention: return "attention";
    case StateTagText::Tone::done: return "done";
    case StateTagText::Tone::neutral: return "neutral";
  }
  return {};
}

}  // namespace

LibraryHomeModel::LibraryHomeModel(LibraryHomeState state, std::optional<TolvaCore::Uuid> selectedFolder,
                                   std::int64_t newerVersionRecordings, RowMark rowMark, QObject* parent)
    : QObject(parent),
      state_(std::move(state)),
      selectedFolder_(selectedFolder),
      newerVersionRecordings_(newerVersionRecordings),
      rowMark_(std::move(rowMark)) {}

void LibraryHomeModel::setSearchText(const QString& text) {
  if (text == searchText_) return;
  searchText_ = text;
  emit changed();
}

QString LibraryHomeModel::content() const {
  switch (LibrarySearch::content(state_)) {
    case HomeContent::failure: return "failure";
    case HomeContent::lists: return "lists";
    case HomeContent::emptyLibrary: return "empty";
  }
  return {};
}

QVariantList LibraryHomeModel::recent() const {
  using RecordFlowUI::TouchDates::Style;
  QVariantList list;
  for (const auto& recording : LibrarySearch(searchText_.toStdString()).recent(state_)) {
    const auto tag = HomeTexts::recentTag(recording);
    const auto mark = rowMark_ ? rowMark_(recording.id) : std::nullopt;
    list.append(QVariantMap{
        {"id", qs(recording.id.text())},
        {"title", qs(recording.title.value_or(RecordFlowUI::TouchDates::text(recording.date, Style::numericDate)))},
        {"facts", qs(RecordFlowUI::factLine(HomeTexts::recentFacts(
                      recording, RecordFlowUI::TouchDates::text(recording.date, Style::weekdayTime))))},
        {"tag", tag ? qs(tag->text) : QString()},
        {"tone", tag ? toneName(tag->tone) : QString()},
        {"symbol", qs(HomeTexts::modeSymbol(recording.mode))},
        {"mark", mark.value_or(QString())}});
  }
  return list;
}

QVariantList LibraryHomeModel::folders() const {
  QVariantList list;
  for (const auto& folder : LibrarySearch(searchText_.toStdString()).folders(state_))
    list.append(QVariantMap{{"id", qs(folder.id.text())},
                            {"name", qs(folder.name)},
                            {"detail", qs(HomeTexts::folderDetail(folder))},
                            {"isPatient", folder.kind == TolvaCore::FolderKind::patient},
                            {"displayCode", qs(folder.displayCode)},
                            {"symbol", qs(HomeTexts::folderBadgeSymbol(folder))},
                            {"isSelected", selectedFolder_ == folder.id}});
  return list;
}

QString LibraryHomeModel::foldersHeading() const {
  return qs(TolvaCore::withNumber("Folders · %lld", static_cast<long long>(state_.folders.size())));
}

QString LibraryHomeModel::newerVersionNote() const {
  if (newerVersionRecordings_ < 1) return {};
  return qs(TolvaCore::withNumber("%lld recordings were made with a newer version of Tolva and cannot be shown here. "
                                  "Update Tolva on this device to see them.",
                                  newerVersionRecordings_));
}

void LibraryHomeModel::openRecording(const QString& id) {
  if (const auto parsed = TolvaCore::Uuid::parse(id.toStdString())) emit recordingOpened(*parsed);
}

void LibraryHomeModel::openFolder(const QString& id) {
  if (const auto parsed = TolvaCore::Uuid::parse(id.toStdString())) emit folderOpened(*parsed);
}

}  // namespace tolva::TouchLibrary
