#pragma once
#include "LibraryUI/BatchImportFile.hpp"

#include <filesystem>
#include <vector>

// The files a user chose for a batch import, read into rows' files. Blocks
// on the disk: run it off the main thread. Safe from any thread.
namespace tolva::LibraryUI::ChosenFiles {

// Each chosen path in order; a folder becomes the regular files inside it at
// any depth, sorted by path, hidden files and hidden folders left out. A path
// that does not exist stays, so that its probe reports it.
std::vector<std::filesystem::path> expand(const std::vector<std::filesystem::path>& chosen);

// The file as the importer's inspection finds it: its length and date, and a
// movie when its type is a movie type; unsupported, with neither and with the
// importer's reason, when the inspection refuses it.
BatchImportFile probe(const std::filesystem::path& file);

}  // namespace tolva::LibraryUI::ChosenFiles
