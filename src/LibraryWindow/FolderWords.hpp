#pragma once
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/SessionType.hpp"

#include <string>
#include <vector>

// The words of the new-folder sheet. Pure functions; safe from any thread.
namespace tolva::LibraryWindow::FolderWords {

// "Patient", "Group", "Course", "Folder".
std::string kindTitle(TolvaCore::FolderKind kind, const std::string& language = "en");
// "Individual", "Couple", "Family".
std::string sessionTypeTitle(TolvaCore::SessionType type, const std::string& language = "en");
// The name field's hint for the chosen kind.
std::string nameHint(TolvaCore::FolderKind kind, const std::string& language = "en");
// "New Folder", or "New Patient" and the like when one kind alone is offered.
std::string sheetTitle(const std::vector<TolvaCore::FolderKind>& kinds, const std::string& language = "en");

}  // namespace tolva::LibraryWindow::FolderWords
