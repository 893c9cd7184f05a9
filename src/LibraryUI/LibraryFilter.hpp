#pragma once
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibraryRecording.hpp"
#include "LibraryUI/LibrarySection.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The library list derived from its recordings: membership of a sidebar
// section, word-by-word search and the newest-first order. Pure functions;
// safe from any thread.
namespace tolva::LibraryUI::LibraryFilter {

// all: always; toCheck: needsCheck; transcribing: isInProgress; a folder
// section: the recording carries its id (whether or not the folder exists).
bool includes(const LibraryRecording& recording, const LibrarySection& section);

// Every whitespace-separated word of `search` occurs in "<title> <folder
// name>", ignoring letter case and diacritics; no words match everything.
bool matches(const LibraryRecording& recording, std::string_view search, const std::optional<std::string>& folderName);

// The recordings of the section that match the search (a recording's folder
// name taken from the first folder with its id), later dates first, equal
// dates in their given order.
std::vector<LibraryRecording> recordings(const std::vector<LibraryRecording>& all, const LibrarySection& section,
                                         std::string_view search, const std::vector<LibraryFolder>& folders);

// How many of the recordings belong to the section; the search plays no part.
std::int64_t count(const std::vector<LibraryRecording>& all, const LibrarySection& section);

}  // namespace tolva::LibraryUI::LibraryFilter
