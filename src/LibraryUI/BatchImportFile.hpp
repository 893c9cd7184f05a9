#pragma once
#include "AudioImport/ImportError.hpp"
#include "TolvaCore/Date.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace tolva::LibraryUI {

// A file chosen for a batch import; its path is its identity and its row's.
struct BatchImportFile {
  enum class Format { audio, movie, unsupported };

  std::filesystem::path id;
  std::optional<double> durationSeconds;  // none when the file is unreadable
  std::optional<TolvaCore::Date> fileDate;  // none when the file is unreadable
  Format format = Format::audio;
  // Why the importer refused an unsupported file, when it said.
  std::optional<AudioImport::ImportError::Case> refusal;

  // The last path component, extension included.
  std::string fileName() const;
  // The last path component without its last extension ("notes.2024.mp3"
  // gives "notes.2024").
  std::string nameWithoutExtension() const;
  // The extension in upper case, empty without one.
  std::string extensionLabel() const;

  bool operator==(const BatchImportFile&) const = default;
};

}  // namespace tolva::LibraryUI
