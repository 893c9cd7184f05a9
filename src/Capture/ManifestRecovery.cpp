#include "Capture/ManifestRecovery.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "Capture/AlacSegmentFile.hpp"
#include "Capture/RecordingFormat.hpp"
#include "Capture/SegmentGaps.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/Rounding.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <system_error>

namespace tolva::Capture::ManifestRecovery {

namespace fs = std::filesystem;
using TolvaCore::Date;
using TolvaCore::RecordingManifest;
using TolvaCore::RecordingSegment;
using TolvaCore::RecordingSource;
using TolvaCore::RecordingTrackRole;

namespace {

constexpr RecordingTrackRole allRoles[] = {RecordingTrackRole::microphone, RecordingTrackRole::system};

std::optional<Date> creationDate(const fs::path& file) {
  struct statx info {};
  if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME, &info) != 0 || !(info.stx_mask & STATX_BTIME))
    return std::nullopt;
  return Date::fromUnixSeconds(double(info.stx_btime.tv_sec) + double(info.stx_btime.tv_nsec) * 1e-9);
}

// frames × 48,000 / rate rounded half away from zero, or none when that is
// no 64-bit tick count.
std::optional<TolvaCore::Ticks> ticksOf(const FileFacts& facts) {
  const double ticks = std::round(double(facts.frameCount) * RecordingFormat::sampleRate / facts.sampleRate);
  if (!std::isfinite(ticks) || ticks >= 9.2e18) return std::nullopt;
  return TolvaCore::roundedToInt64(ticks);
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A killed recorder leaves its open segment (and the prepared next one)
// without a packet table; completing them first makes every segment file in
// the folder readable. A file that cannot be completed is simply not usable.
void completeUnfinishedSegments(const fs::path& folder, const std::set<std::string>& names) {
  constexpr std::string_view logSuffix = ".packets";
  for (const auto& name : names) {
    if (!endsWith(name, logSuffix)) continue;
    const std::string segment = name.substr(0, name.size() - logSuffix.size());
    if (!endsWith(segment, ".caf")) continue;
    if (!names.contains(segment)) {
      // Killed between making the log and its file: the log names nothing.
      std::error_code ignored;
      fs::remove(folder / name, ignored);
      continue;
    }
    try {
      AlacSegmentFile::repairUnfinished(folder / segment);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

std::optional<FileFacts> facts(const std::string& fileName, const fs::path& folder) {
  if (!TolvaCore::isPlainPathComponent(fileName)) return std::nullopt;
  const fs::path file = folder / fileName;
  try {
    AudioIO::AudioFileSource source(file);
    return FileFacts{source.frameCount(), source.sampleRate(), creationDate(file)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<JournalEntry> readJournal(const fs::path& url) {
  const int fd = ::open(url.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + url.string());
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      throw std::system_error(saved, std::generic_category(), "read " + url.string());
    }
    if (n == 0) break;
    bytes.append(buffer, std::size_t(n));
  }
  ::close(fd);

  std::vector<JournalEntry> entries;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    if (end > start) {
      try {
        entries.push_back(JournalEntry::fromJson(TolvaCore::parseJson(std::string_view(bytes).substr(start, end - start))));
      } catch (const std::exception&) {
        break;  // a torn or foreign line: what follows it cannot be trusted
      }
    }
    start = end + 1;
  }
  return entries;
}

std::optional<RecordingManifest> manifestFromJournal(const std::vector<JournalEntry>& entries,
                                                     const FileExists& fileExists, const FactsLookup& facts) {
  std::optional<Date> startedAt;
  std::vector<JournalEntry::Opened> opened;
  std::vector<RecordingSegment> closed;
  std::vector<TolvaCore::Marker> markers;
  for (const auto& entry : entries) {
    if (const auto* started = std::get_if<JournalEntry::Started>(&entry.value)) startedAt = started->at;
    else if (const auto* open = std::get_if<JournalEntry::Opened>(&entry.value)) opened.push_back(*open);
    else if (const auto* close = std::get_if<JournalEntry::Closed>(&entry.value)) closed.push_back(close->segment);
    else if (const auto* marker = std::get_if<JournalEntry::MarkerSet>(&entry.value)) markers.push_back(marker->marker);
  }
  if (!startedAt) return std::nullopt;

  // A journal names files inside this folder only; anything else counts as
  // missing and is never opened.
  const auto present = [&](const std::string& name) { return TolvaCore::isPlainPathComponent(name) && fileExists(name); };

  std::vector<RecordingSegment> segments;
  for (const auto& segment : closed)
    if (present(segment.fileName)) segments.push_back(segment);
  for (const auto& open : opened) {
    const bool wasClosed = std::any_of(closed.begin(), closed.end(),
                                       [&](const RecordingSegment& s) { return s.fileName == open.fileName; });
    if (wasClosed || !TolvaCore::isPlainPathComponent(open.fileName)) continue;
    const auto fileFacts = facts(open.fileName);
    if (!fileFacts || fileFacts->frameCount <= 0 || !(fileFacts->sampleRate > 0)) continue;
    const auto ticks = ticksOf(*fileFacts);
    // A start near the end of the tick clock cannot hold the file: the line
    // is unusable, like a file that does not measure.
    if (!ticks || !TolvaCore::sumFits(open.startTick, *ticks)) continue;
    segments.push_back(RecordingSegment{open.fileName, open.startTick, *ticks, fileFacts->sampleRate, fileFacts->frameCount});
  }
  std::stable_sort(segments.begin(), segments.end(),
                   [](const RecordingSegment& a, const RecordingSegment& b) { return a.startTick < b.startTick; });
  auto trackGaps = gaps(segments);
  return RecordingManifest::singleTrack(RecordingSource::recordedInApp, std::move(segments), std::move(trackGaps),
                                        std::move(markers), std::nullopt, false, *startedAt);
}

std::optional<RecordingManifest> recoverTracks(const std::map<RecordingTrackRole, std::vector<JournalEntry>>& journals,
                                               const std::set<std::string>& fileNames, const FactsLookup& facts) {
  std::vector<TolvaCore::RecordingTrack> tracks;
  std::vector<TolvaCore::Marker> markers;
  std::optional<Date> earliest;
  for (const auto role : allRoles) {
    const auto journal = journals.find(role);
    if (journal == journals.end()) continue;
    const auto manifest = manifestFromJournal(
        journal->second, [&](const std::string& name) { return fileNames.contains(name); }, facts);
    if (!manifest) continue;
    tracks.push_back(TolvaCore::RecordingTrack{role, manifest->segments(), manifest->gaps()});
    markers.insert(markers.end(), manifest->markers.begin(), manifest->markers.end());
    if (!earliest || manifest->startedAt < *earliest) earliest = manifest->startedAt;
  }
  if (tracks.empty()) return std::nullopt;
  return RecordingManifest(RecordingSource::recordedInApp, std::move(tracks), std::move(markers), std::nullopt, false,
                           *earliest);
}

std::optional<RecordingManifest> manifestFromFiles(const std::vector<std::pair<std::string, FileFacts>>& files,
                                                   Date fallbackDate) {
  std::vector<std::pair<std::string, FileFacts>> usable;
  for (const auto& file : files)
    if (file.second.frameCount > 0 && file.second.sampleRate > 0 && ticksOf(file.second)) usable.push_back(file);
  std::sort(usable.begin(), usable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (usable.empty()) return std::nullopt;

  std::vector<RecordingSegment> segments;
  std::optional<Date> earliest;
  TolvaCore::Ticks start = 0;
  for (const auto& [name, fileFacts] : usable) {
    const auto ticks = *ticksOf(fileFacts);
    if (!TolvaCore::sumFits(start, ticks)) continue;  // no room left on the tick clock
    segments.push_back(RecordingSegment{name, start, ticks, fileFacts.sampleRate, fileFacts.frameCount});
    start += ticks;
    if (fileFacts.createdAt && (!earliest || *fileFacts.createdAt < *earliest)) earliest = fileFacts.createdAt;
  }
  return RecordingManifest::singleTrack(RecordingSource::recordedInApp, std::move(segments), {}, {}, std::nullopt,
                                        false, earliest.value_or(fallbackDate));
}

std::optional<RecordingManifest> recover(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  completeUnfinishedSegments(folder, names);
  const FactsLookup lookup = [&](const std::string& name) { return facts(name, folder); };

  std::map<RecordingTrackRole, std::vector<JournalEntry>> journals;
  for (const auto role : allRoles) {
    const auto name = RecordingFormat::roleJournalFileName(role);
    if (!names.contains(name)) continue;
    try {
      journals[role] = readJournal(folder / name);
    } catch (const std::system_error&) {
      // An unreadable journal only loses its own track.
    }
  }
  if (!journals.empty()) return recoverTracks(journals, names, lookup);

  const std::string single(RecordingFormat::journalFileName);
  if (names.contains(single)) {
    try {
      const auto entries = readJournal(folder / single);
      if (auto manifest = manifestFromJournal(
              entries, [&](const std::string& name) { return names.contains(name); }, lookup))
        return manifest;
    } catch (const std::system_error&) {
      // Falls back to the segment files themselves.
    }
  }

  std::vector<std::pair<std::string, FileFacts>> files;
  for (const auto& name : names) {
    if (!name.starts_with(RecordingFormat::singleTrackPrefix) || !endsWith(name, ".caf")) continue;
    if (auto fileFacts = facts(name, folder)) files.emplace_back(name, *fileFacts);
  }
  return manifestFromFiles(files, Date::now());
}

}  // namespace tolva::Capture::ManifestRecovery
