#include <algorithm>
#include <cctype>
#include <system_error>

#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/FileCopy.hpp"
#include "AudioImport/FileProtection.hpp"
#include "AudioImport/ImportError.hpp"
#include "TolvaCore/Rounding.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::AudioImport {
namespace {

[[noreturn]] void copyFailed() { throw ImportError(ImportError::Case::copyFailed); }

// The chosen file's own extension in lower case, else the matched type's
// usual one, else "audio". A name ending in a dot has no extension: its
// empty one would make "imported.".
std::string copyExtension(const std::filesystem::path& file, const ContentType& matched) {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  if (!extension.empty()) {
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
  }
  return matched.preferredFilenameExtension().value_or("audio");
}

std::filesystem::path copyInto(const std::filesystem::path& file, const std::filesystem::path& folder,
                               const ContentType& matched) {
  const auto destination = folder / ("imported." + copyExtension(file, matched));
  std::error_code ignored;
  std::filesystem::remove_all(destination, ignored);
  try {
    copyFileContents(file, destination);
  } catch (const std::system_error&) {
    copyFailed();
  }
  return destination;
}

TolvaCore::RecordingSegment segmentOf(const std::filesystem::path& written, const AudioImporter::Probe& probe) {
  TolvaCore::RecordingSegment segment;
  segment.fileName = written.filename().string();
  segment.startTick = 0;
  segment.tickCount = TolvaCore::roundedToInt64(double(probe.frameCount) *
                                                double(TolvaCore::Timeline::ticksPerSecond) / probe.info.sampleRate);
  segment.sampleRate = probe.info.sampleRate;
  segment.frameCount = probe.frameCount;
  return segment;
}

}  // namespace

std::pair<TolvaCore::RecordingManifest, ImportedFileInfo> AudioImporter::importFile(
    const std::filesystem::path& file, const std::filesystem::path& folder) {
  const Probe chosen = probe(file);
  try {
    prepareProtectedFolder(folder);
  } catch (const std::filesystem::filesystem_error&) {
    copyFailed();
  }

  std::optional<std::pair<std::filesystem::path, Probe>> written;
  if (chosen.isMovie) written = exportMovieSound(file, chosen.info.codec, folder);
  if (!written) written.emplace(copyInto(file, folder, chosen.type), chosen);

  try {
    protectFile(written->first);
  } catch (const std::filesystem::filesystem_error&) {
    std::error_code ignored;
    std::filesystem::remove(written->first, ignored);
    copyFailed();
  }

  auto manifest = TolvaCore::RecordingManifest::singleTrack(
      TolvaCore::RecordingSource::imported, {segmentOf(written->first, written->second)}, {}, {},
      chosen.info.codec, chosen.info.isLossy, chosen.info.creationDate);
  return {std::move(manifest), chosen.info};
}

}  // namespace tolva::AudioImport
