#include "LibraryWindow/Quick/NewFolderForm.hpp"

#include "LibraryWindow/FolderWords.hpp"

namespace tolva::LibraryWindow {

namespace {
constexpr TolvaCore::SessionType sessionTypes[] = {TolvaCore::SessionType::individual, TolvaCore::SessionType::couple,
                                                   TolvaCore::SessionType::family};
}

NewFolderForm::NewFolderForm(std::vector<TolvaCore::FolderKind> kinds, std::function<void()> onCancel, Create onCreate,
                             QObject* parent)
    : QObject(parent), draft_(std::move(kinds)), onCancel_(std::move(onCancel)), onCreate_(std::move(onCreate)) {}

QString NewFolderForm::title() const { return QString::fromStdString(FolderWords::sheetTitle(draft_.kinds)); }

QStringList NewFolderForm::kindTitles() const {
  QStringList titles;
  for (const auto kind : draft_.kinds) titles.append(QString::fromStdString(FolderWords::kindTitle(kind)));
  return titles;
}

int NewFolderForm::kindIndex() const {
  for (std::size_t i = 0; i < draft_.kinds.size(); ++i)
    if (draft_.kinds[i] == draft_.kind) return static_cast<int>(i);
  return -1;
}

void NewFolderForm::setKindIndex(int index) {
  if (index < 0 || index >= static_cast<int>(draft_.kinds.size())) return;
  const auto kind = draft_.kinds[static_cast<std::size_t>(index)];
  if (kind == draft_.kind) return;
  draft_.kind = kind;
  emit draftChanged();
}

void NewFolderForm::setName(const QString& name) {
  auto text = name.toStdString();
  if (text == draft_.name) return;
  draft_.name = std::move(text);
  emit draftChanged();
}

QString NewFolderForm::nameHint() const { return QString::fromStdString(FolderWords::nameHint(draft_.kind)); }

void NewFolderForm::setCodeText(const QString& text) {
  auto code = text.toStdString();
  if (draft_.hasOwnCode && code == draft_.ownCode) return;
  draft_.setCodeText(std::move(code));
  emit draftChanged();
}

QStringList NewFolderForm::sessionTypeTitles() const {
  QStringList titles;
  for (const auto type : sessionTypes) titles.append(QString::fromStdString(FolderWords::sessionTypeTitle(type)));
  return titles;
}

void NewFolderForm::setSessionTypeIndex(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(sessionTypes))) return;
  if (sessionTypes[index] == draft_.sessionType) return;
  draft_.sessionType = sessionTypes[index];
  emit draftChanged();
}

void NewFolderForm::cancel() {
  if (onCancel_) onCancel_();
}

void NewFolderForm::create() {
  if (draft_.canCreate() && onCreate_) onCreate_(draft_);
}

}  // namespace tolva::LibraryWindow
