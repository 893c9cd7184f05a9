#pragma once
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::LanguagePacks {

// The list of a hosted pack's files, published beside them as
// "manifest.json". The downloader validates it before planning any transfer
// and checks every file against its size and digest.
struct PackManifest {
  struct File {
    // Relative to the folder that receives the pack's files, "/" between
    // components.
    std::string path;
    std::int64_t bytes = 0;
    // 64 hexadecimal characters; compared without regard to letter case.
    std::string sha256;

    // Where this file lives inside `folder`. Every component is checked
    // again (so an unvalidated manifest cannot reach outside) and the result,
    // with symbolic links already on disk resolved, must stay inside `folder`.
    // Throws PackError::unavailable otherwise.
    std::filesystem::path location(const std::filesystem::path& folder) const;

    bool operator==(const File&) const = default;
  };

  static constexpr std::string_view fileName = "manifest.json";

  std::int64_t version = 1;
  std::vector<File> files;

  // The sum of the files' sizes; saturates at the largest 64-bit count.
  std::int64_t totalBytes() const;

  // The manifest unchanged when it is version 1, lists at least one file,
  // every path is relative with plain components (not empty, ".", "..",
  // without "\\", NUL or control characters), no size is negative, every
  // digest is 64 characters long, and no path repeats (under canonical
  // equivalence). Throws PackError::unavailable otherwise, whatever the rule.
  // Looks at nothing on disk.
  PackManifest validated() const;

  // The lowercase hexadecimal SHA-256 of a file's content, read in blocks of
  // 4 MiB so memory stays flat. Throws std::filesystem::filesystem_error when
  // the file cannot be opened or read.
  static std::string sha256(const std::filesystem::path& file);

  // The manifest of a folder's visible regular files (hidden entries and
  // symbolic links are skipped, as is a top-level "manifest.json"), sorted by
  // relative path. Throws PackError::unavailable when the folder cannot be
  // listed, std::filesystem::filesystem_error when an entry cannot be read.
  static PackManifest describingFolder(const std::filesystem::path& folder);

  // {"version": 1, "files": [{"path", "bytes", "sha256"}]}; every key is
  // required when read (TolvaCore::DecodingError), unknown keys are ignored.
  TolvaCore::Json toJson() const;
  static PackManifest fromJson(const TolvaCore::Json& json);

  bool operator==(const PackManifest&) const = default;
};

}  // namespace tolva::LanguagePacks
