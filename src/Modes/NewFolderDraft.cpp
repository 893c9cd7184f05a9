#include "Modes/NewFolderDraft.hpp"

#include "Modes/FolderInitials.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>

namespace tolva::Modes {

using TolvaCore::FolderKind;

NewFolderDraft::NewFolderDraft(std::vector<FolderKind> offered)
    : kinds(std::move(offered)), kind(kinds.empty() ? FolderKind::general : kinds.front()) {}

std::string NewFolderDraft::trimmedName() const {
  return std::string(TolvaCore::trimmingWhitespaceAndNewlines(name));
}

std::string NewFolderDraft::suggestedCode() const { return folderInitials(trimmedName()); }

std::string NewFolderDraft::codeText() const { return hasOwnCode ? ownCode : suggestedCode(); }

void NewFolderDraft::setCodeText(std::string text) {
  ownCode = std::move(text);
  hasOwnCode = true;
}

bool NewFolderDraft::canCreate() const {
  return !trimmedName().empty() && std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string NewFolderDraft::code() const {
  if (kind != FolderKind::patient) return "";
  return std::string(TolvaCore::trimmingWhitespace(hasOwnCode ? ownCode : suggestedCode()));
}

std::optional<TolvaCore::SessionType> NewFolderDraft::folderSessionType() const {
  if (kind != FolderKind::patient) return std::nullopt;
  return sessionType;
}

}  // namespace tolva::Modes
