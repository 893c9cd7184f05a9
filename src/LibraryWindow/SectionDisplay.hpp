#pragma once
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibrarySection.hpp"

#include <string>
#include <vector>

// How the sidebar and the list title show a library section. Pure
// functions; safe from any thread.
namespace tolva::LibraryWindow::SectionDisplay {

// "All Recordings", "To Check", "Transcribing", or the folder's name as it
// is; empty for a folder that is not listed.
std::string title(const LibraryUI::LibrarySection& section, const std::vector<LibraryUI::LibraryFolder>& folders,
                  const std::string& language = "en");

// The symbol name: "tray.full", "checkmark.circle", "text.bubble", or by the
// folder's kind "person", "person.3", "book.closed", "folder" ("folder" for
// a folder that is not listed).
std::string icon(const LibraryUI::LibrarySection& section, const std::vector<LibraryUI::LibraryFolder>& folders);

}  // namespace tolva::LibraryWindow::SectionDisplay
