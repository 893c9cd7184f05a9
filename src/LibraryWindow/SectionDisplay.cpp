#include "LibraryWindow/SectionDisplay.hpp"

#include "LibraryUI/LibraryStrings.hpp"

namespace tolva::LibraryWindow::SectionDisplay {

namespace {

using LibraryUI::LibrarySection;

const LibraryUI::LibraryFolder* find(const LibrarySection::Folder& section,
                                     const std::vector<LibraryUI::LibraryFolder>& folders) {
  for (const auto& folder : folders)
    if (folder.id == section.id) return &folder;
  return nullptr;
}

}  // namespace

std::string title(const LibrarySection& section, const std::vector<LibraryUI::LibraryFolder>& folders,
                  const std::string& language) {
  if (std::holds_alternative<LibrarySection::All>(section.value)) return LibraryUI::localized("All Recordings", language);
  if (std::holds_alternative<LibrarySection::ToCheck>(section.value)) return LibraryUI::localized("To Check", language);
  if (std::holds_alternative<LibrarySection::Transcribing>(section.value))
    return LibraryUI::localized("Transcribing", language);
  const auto* folder = find(std::get<LibrarySection::Folder>(section.value), folders);
  return folder ? folder->name : std::string();
}

std::string icon(const LibrarySection& section, const std::vector<LibraryUI::LibraryFolder>& folders) {
  if (std::holds_alternative<LibrarySection::All>(section.value)) return "tray.full";
  if (std::holds_alternative<LibrarySection::ToCheck>(section.value)) return "checkmark.circle";
  if (std::holds_alternative<LibrarySection::Transcribing>(section.value)) return "text.bubble";
  const auto* folder = find(std::get<LibrarySection::Folder>(section.value), folders);
  if (!folder) return "folder";
  using enum TolvaCore::FolderKind;
  switch (folder->kind) {
    case patient: return "person";
    case group: return "person.3";
    case course: return "book.closed";
    case general: return "folder";
  }
  return "folder";
}

}  // namespace tolva::LibraryWindow::SectionDisplay
