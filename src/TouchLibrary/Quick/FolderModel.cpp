#include "FolderModel.hpp"

#include "RecordFlowUI/TouchDates.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchLibrary {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The first `count` characters of a text.
std::string firstCharacters(const std::string& text, std::size_t count) {
  std::string result;
  const auto characters = TolvaCore::graphemeClusters(text);
  for (std::size_t i = 0; i < characters.size() && i < count; ++i) result += characters[i];
  return result;
}

}  // namespace

FolderModel::FolderModel(RecordingControl::FolderScreenState state, RecordFlowUI::LibraryReach reach, Offers offers,
                         RowMark rowMark, QObject* parent)
    : QObject(parent), state_(std::move(state)), reach_(reach), offers_(offers), rowMark_(std::move(rowMark)) {}

QVariantMap FolderModel::texts() const {
  const auto texts = FolderTexts::of(state_, reach_);
  return {{"summary", qs(texts.summary)}, {"start", qs(texts.start)},     {"import", qs(texts.import)},
          {"section", qs(texts.section)}, {"empty", qs(texts.empty)},     {"footnote", qs(texts.footnote)}};
}

QVariantList FolderModel::rows() const {
  using RecordFlowUI::TouchDates::Style;
  const bool plain = state_.folder.kind == TolvaCore::FolderKind::general;
  QVariantList list;
  for (const auto& row : state_.sessions) {
    const auto texts = RowTexts::of(row, plain, RecordFlowUI::TouchDates::text(row.date, Style::numericDate),
                                    RecordFlowUI::TouchDates::text(row.date, Style::numericDateTime));
    // Outside selection mode the host's mark, in it the selection mark.
    const auto mark = !isSelecting_ && rowMark_ ? rowMark_(row.id) : std::nullopt;
    list.append(QVariantMap{{"id", qs(row.id.text())},
                            {"title", qs(texts.title)},
                            {"tag", texts.tag ? qs(texts.tag->text) : QString()},
                            {"tone", !texts.tag ? QString()
                                     : texts.tag->tone == StateTagText::Tone::attention ? "attention"
                                     : texts.tag->tone == StateTagText::Tone::done      ? "done"
                                                                                        : "neutral"},
                            {"facts", qs(texts.facts)},
                            {"mark", mark.value_or(QString())},
                            {"isSelected", selection_.contains(row.id)}});
  }
  return list;
}

QString FolderModel::selectedText() const {
  return qs(TolvaCore::withNumber("%lld selected", static_cast<long long>(selection_.size())));
}

QVariantMap FolderModel::deletion() const {
  return {{"title", qs(deletionTitle(pendingDeletion_.size()))},
          {"button", qs(deletionButton(pendingDeletion_.size()))},
          {"warning", qs(RecordFlowUI::deletionWarning(static_cast<std::int64_t>(pendingDeletion_.size()), reach_))}};
}

void FolderModel::tapRow(int index) {
  if (index < 0 || index >= static_cast<int>(state_.sessions.size())) return;
  const auto& id = state_.sessions[static_cast<std::size_t>(index)].id;
  if (!isSelecting_) return emit sessionOpened(id);
  if (!selection_.erase(id)) selection_.insert(id);
  emit changed();
}

void FolderModel::beginSelecting(int index) {
  if (!offers_.deleting || state_.sessions.empty()) return;
  isSelecting_ = true;
  if (index >= 0 && index < static_cast<int>(state_.sessions.size()))
    selection_ = {state_.sessions[static_cast<std::size_t>(index)].id};
  emit changed();
}

void FolderModel::selectAllOrNone() {
  std::set<TolvaCore::Uuid> all;
  for (const auto& row : state_.sessions) all.insert(row.id);
  selection_ = selection_ == all ? std::set<TolvaCore::Uuid>{} : all;
  emit changed();
}

void FolderModel::endSelection() {
  isSelecting_ = false;
  selection_.clear();
  emit changed();
}

void FolderModel::beginRenaming(int index) {
  if (!offers_.renaming) return;
  const SessionRow* row = nullptr;
  if (index >= 0 && index < static_cast<int>(state_.sessions.size())) row = &state_.sessions[static_cast<std::size_t>(index)];
  if (index < 0 && selection_.size() == 1)
    for (const auto& candidate : state_.sessions)
      if (candidate.id == *selection_.begin()) row = &candidate;
  if (!row) return;
  nameDraft_ = qs(row->title.value_or(""));
  renaming_ = *row;
  emit changed();
}

void FolderModel::saveName(const QString& name) {
  if (renaming_) {
    const auto trimmed = name.trimmed().toStdString();
    emit renamed(renaming_->id, qs(firstCharacters(trimmed, 60)));
  }
  renaming_.reset();
  if (isSelecting_) endSelection();
  emit changed();
}

void FolderModel::cancelRenaming() {
  renaming_.reset();
  emit changed();
}

void FolderModel::deleteRow(int index) {
  if (!offers_.deleting || index < 0 || index >= static_cast<int>(state_.sessions.size())) return;
  pendingDeletion_ = {state_.sessions[static_cast<std::size_t>(index)].id};
  isConfirmingDeletion_ = true;
  emit changed();
}

void FolderModel::deleteSelected() {
  pendingDeletion_.clear();
  for (const auto& row : state_.sessions)
    if (selection_.contains(row.id)) pendingDeletion_.push_back(row.id);
  isConfirmingDeletion_ = !pendingDeletion_.empty();
  emit changed();
}

void FolderModel::confirmDeletion() {
  QStringList ids;
  for (const auto& id : pendingDeletion_) ids.append(qs(id.text()));
  isConfirmingDeletion_ = false;
  pendingDeletion_.clear();
  if (isSelecting_) endSelection();
  emit changed();
  emit deleted(ids);
}

void FolderModel::cancelDeletion() {
  isConfirmingDeletion_ = false;
  pendingDeletion_.clear();
  emit changed();
}

}  // namespace tolva::TouchLibrary
