#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AudioImport/CodecName.hpp"
#include "AudioImport/ContentType.hpp"
#include "AudioImport/ImportedFileInfo.hpp"
#include "TolvaCore/RecordingManifest.hpp"

namespace tolva::AudioImport {

// Sound and movie files made into one-track recordings. Keeps no state; every
// operation may run on any thread, any number at once, except two imports
// into one folder. Failures are ImportError, never the library's own.
class AudioImporter {
 public:
  AudioImporter() = delete;

  // Everything one probe learns of a file.
  struct Probe {
    ImportedFileInfo info;
    ContentType type;  // the entry of supportedTypes() that matched
    bool isMovie = false;
    std::int64_t frameCount = 0;  // frames of sound at info.sampleRate

    bool operator==(const Probe&) const = default;
  };

  // The shortest sound accepted, in seconds.
  static constexpr double minimumDuration = 1.0;

  // The importable types in the order they are tried: MPEG-4 audio, MP3,
  // WAVE, CAF, AAC, AIFF, FLAC, then the movies MPEG-4 and QuickTime.
  static const std::vector<ContentType>& supportedTypes();

  // The entry of supportedTypes() that fits the file: first for the type of
  // its extension, then for the type its content shows; none when neither
  // fits. The extension decides when both fit different entries.
  static std::optional<ContentType> detectType(const std::filesystem::path& file);

  // True for the two movie entries of supportedTypes().
  static bool isMovieType(const ContentType& type);

  // The codec of a four-character format identifier ('aac ' gives "aac").
  // An unlisted identifier is named by its printable characters in lower
  // case, or "unknown"; only "alac", "flac" and "pcm" are lossless.
  static CodecName codecName(std::uint32_t formatID);

  // Describes the file without changing or copying it. Throws ImportError:
  // unsupportedType, unreadable, protectedContent, noAudioTrack or tooShort,
  // in the order the checks run.
  static ImportedFileInfo inspect(const std::filesystem::path& file);

  // The description with the matched type and the exact frame count (for a
  // sound file whose reader agrees on the rate; else the track's duration ×
  // rate). Throws as inspect() does. Decodes a compressed sound file once to
  // count its frames.
  static Probe probe(const std::filesystem::path& file);

  // Copies `file` into `folder` as "imported.<its extension>", or, for a
  // movie with AAC or Apple Lossless sound, writes only that sound, unchanged,
  // as "imported.m4a". Creates the folder (0700) when missing; the written
  // file is 0600 and replaces an earlier one of the same name. Answers the
  // one-segment manifest of the written file and the chosen file's
  // description. Throws the probe's ImportError before anything is written,
  // and ImportError::copyFailed when a file system step fails, after removing
  // what it had begun to write. Never changes `file`.
  static std::pair<TolvaCore::RecordingManifest, ImportedFileInfo> importFile(
      const std::filesystem::path& file, const std::filesystem::path& folder);

  // The sound track of `movie` copied without re-encoding into
  // folder/imported.m4a, with its probe. None, and no imported.m4a left,
  // when `codec` is neither "aac" nor "alac" or any step fails, so that the
  // import copies the whole movie instead.
  static std::optional<std::pair<std::filesystem::path, Probe>> exportMovieSound(
      const std::filesystem::path& movie, const std::string& codec, const std::filesystem::path& folder);
};

}  // namespace tolva::AudioImport
