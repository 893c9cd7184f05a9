#include "LibraryUI/Importing/ChosenFiles.hpp"

#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/ImportError.hpp"

#include <algorithm>

namespace tolva::LibraryUI::ChosenFiles {

namespace fs = std::filesystem;

namespace {

bool isHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

}  // namespace

std::vector<fs::path> expand(const std::vector<fs::path>& chosen) {
  std::vector<fs::path> files;
  for (const auto& path : chosen) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      files.push_back(path);
      continue;
    }
    std::vector<fs::path> inside;
    for (fs::recursive_directory_iterator entry(path, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
      if (isHidden(entry->path())) {
        if (entry->is_directory(error)) entry.disable_recursion_pending();
        continue;
      }
      if (entry->is_regular_file(error)) inside.push_back(entry->path());
    }
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

BatchImportFile probe(const fs::path& file) {
  try {
    const auto info = AudioImport::AudioImporter::inspect(file);
    const auto type = AudioImport::AudioImporter::detectType(file);
    const bool movie = type && AudioImport::AudioImporter::isMovieType(*type);
    return {file, info.duration, info.creationDate, movie ? BatchImportFile::Format::movie : BatchImportFile::Format::audio,
            std::nullopt};
  } catch (const AudioImport::ImportError& error) {
    // The batch lists a refused file as unsupported and imports it never.
    return {file, std::nullopt, std::nullopt, BatchImportFile::Format::unsupported, error.kind()};
  }
}

}  // namespace tolva::LibraryUI::ChosenFiles
