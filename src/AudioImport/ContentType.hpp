#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace tolva::AudioImport {

// A file content type named by a reverse-DNS identifier ("public.mp3"), as
// the desktop's type registry knows it: the types it conforms to and the
// file name extensions that stand for it. Only the types the importer meets
// are registered; an unknown extension or identifier has no type.
struct ContentType {
  std::string identifier;

  // The registered type of that identifier, or none.
  static std::optional<ContentType> withIdentifier(const std::string& identifier);
  // The registered type whose extensions hold `extension` (compared without
  // regard to ASCII case), or none for an empty or unknown extension.
  static std::optional<ContentType> forFilenameExtension(const std::string& extension);
  // What the file's first bytes say it is (WAVE, AIFF, CAF, FLAC, MP3, ADTS
  // AAC, MPEG-4 audio or movie, QuickTime movie), or none when they say
  // nothing we know or the file cannot be read. This stands in for the
  // content type a file system records for a file.
  static std::optional<ContentType> recordedFor(const std::filesystem::path& file);

  // True when this type is `other` or descends from it.
  bool conforms(const ContentType& other) const;
  // The extension a file of this type is normally given ("wav"), or none.
  std::optional<std::string> preferredFilenameExtension() const;

  bool operator==(const ContentType&) const = default;
};

}  // namespace tolva::AudioImport
