#include "LibraryWindow/FolderWords.hpp"

#include "LibraryUI/LibraryStrings.hpp"

namespace tolva::LibraryWindow::FolderWords {

using LibraryUI::localized;
using enum TolvaCore::FolderKind;

std::string kindTitle(TolvaCore::FolderKind kind, const std::string& language) {
  switch (kind) {
    case patient: return localized("Patient", language);
    case group: return localized("Group", language);
    case course: return localized("Course", language);
    case general: return localized("Folder", language);
  }
  return {};
}

std::string sessionTypeTitle(TolvaCore::SessionType type, const std::string& language) {
  using enum TolvaCore::SessionType;
  switch (type) {
    case individual: return localized("Individual", language);
    case couple: return localized("Couple", language);
    case family: return localized("Family", language);
  }
  return {};
}

std::string nameHint(TolvaCore::FolderKind kind, const std::string& language) {
  switch (kind) {
    case patient: return localized("The patient's name", language);
    case group: return localized("Clinic team, supervision group", language);
    case course: return localized("The course or the series", language);
    case general: return localized("Work meetings, a course, interviews", language);
  }
  return {};
}

std::string sheetTitle(const std::vector<TolvaCore::FolderKind>& kinds, const std::string& language) {
  if (kinds.size() != 1) return localized("New Folder", language);
  switch (kinds.front()) {
    case patient: return localized("New Patient", language);
    case group: return localized("New Group", language);
    case course: return localized("New Course", language);
    case general: return localized("New Folder", language);
  }
  return {};
}

}  // namespace tolva::LibraryWindow::FolderWords
