#pragma once
#include "Capture/JournalEntry.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tolva::Capture::ManifestRecovery {

// What opening one segment file tells.
struct FileFacts {
  std::int64_t frameCount = 0;
  double sampleRate = 0;
  std::optional<TolvaCore::Date> createdAt;
  bool operator==(const FileFacts&) const = default;
};

using FileExists = std::function<bool(const std::string& fileName)>;
using FactsLookup = std::function<std::optional<FileFacts>(const std::string& fileName)>;

// Rebuilds the manifest of a recording whose recorder never finished it,
// from the journals first and, for a single-track folder without a usable
// journal, from its "segment-" files. Segment files left unfinished are first
// completed from their packet logs, inside the folder. None when nothing
// usable is there. Throws std::filesystem::filesystem_error only when the
// folder cannot be listed. Only for a folder that no recorder writes any
// more: completing files would cut a live segment short.
std::optional<TolvaCore::RecordingManifest> recover(const std::filesystem::path& folder);

// The facts of folder/fileName, or none when the name is not a plain file
// name or the file does not open as sound.
std::optional<FileFacts> facts(const std::string& fileName, const std::filesystem::path& folder);

// The entries of a journal in file order, up to the first line that does not
// decode (a line torn by a crash ends the list). Throws std::system_error
// when the file cannot be read.
std::vector<JournalEntry> readJournal(const std::filesystem::path& url);

// One journal to a single (microphone) track; none without a "started" line.
// Closed segments keep their journal values when their file exists; a
// segment opened but never closed is measured through `facts`. File names
// that are not plain file names count as missing.
std::optional<TolvaCore::RecordingManifest> manifestFromJournal(const std::vector<JournalEntry>& entries,
                                                                const FileExists& fileExists,
                                                                const FactsLookup& facts);

// One track per role whose journal gives one, microphone first; markers of
// all tracks in role order; the earliest start date. None without a track.
std::optional<TolvaCore::RecordingManifest> recoverTracks(
    const std::map<TolvaCore::RecordingTrackRole, std::vector<JournalEntry>>& journals,
    const std::set<std::string>& fileNames, const FactsLookup& facts);

// Segment files laid end to end from tick 0 in name order, as one
// microphone track; the earliest creation date, else `fallbackDate`.
std::optional<TolvaCore::RecordingManifest> manifestFromFiles(
    const std::vector<std::pair<std::string, FileFacts>>& files, TolvaCore::Date fallbackDate);

}  // namespace tolva::Capture::ManifestRecovery
