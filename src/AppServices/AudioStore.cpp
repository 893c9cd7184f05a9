#include "AppServices/AudioStore.hpp"

#include "AppServices/AppServicesError.hpp"
#include "AudioIO/MixedSource.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "AudioIO/SegmentedSource.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <algorithm>

namespace tolva::AppServices {

namespace fs = std::filesystem;
using TolvaCore::RecordingManifest;
using TolvaCore::Uuid;

namespace {

constexpr std::int64_t mixBlockFrames = 480'000;
constexpr double mixRate = 48'000;

// A manifest may come from another device; a name that is not one plain
// file name would reach outside the session's folders.
void requirePlainNames(const RecordingManifest& manifest) {
  for (const auto& segment : manifest.allSegments()) TolvaCore::requirePlainPathComponent(segment.fileName);
}

// Binds a sealed file to its session and plain name, so that a file moved to
// another session's folder or renamed does not unseal.
Vault::Bytes fileContext(const Uuid& session, const std::string& name) {
  const std::string text = "audio/" + session.text() + "/" + name;
  return Vault::Bytes(text.begin(), text.end());
}

std::int64_t sizeOrZero(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

RecordingManifest mixManifest(const RecordingManifest& stored) {
  const auto length = stored.totalTicks();
  return RecordingManifest::singleTrack(stored.source, {{"mix.caf", 0, length, mixRate, length}}, {}, stored.markers,
                                        stored.originalCodec, stored.originalIsLossy, stored.startedAt);
}

// The one track, or the tracks summed and clipped.
std::shared_ptr<TolvaCore::PCMSource> mixedSource(const AudioStore::Opened& opened) {
  const auto& tracks = opened.manifest.tracks;
  if (tracks.size() < 2) return std::make_shared<AudioIO::SegmentedSource>(opened.manifest, opened.folder);
  const auto length = opened.manifest.totalTicks();
  std::vector<std::shared_ptr<TolvaCore::PCMSource>> sources;
  for (const auto& track : tracks)
    sources.push_back(std::make_shared<AudioIO::SegmentedSource>(track.segments, track.gaps, length, opened.folder));
  return std::make_shared<AudioIO::MixedSource>(std::move(sources));
}

}  // namespace

AudioStore::AudioStore(std::shared_ptr<Records::RecordsStore> records, std::shared_ptr<const Vault::Vault> vault,
                       AppPaths paths)
    : records_(std::move(records)), vault_(std::move(vault)), paths_(std::move(paths)) {}

fs::path AudioStore::sealedFileURL(std::string_view segmentName, const Uuid& session) const {
  return paths_.audioFolder(session) / (std::string(segmentName) + ".sealed");
}

fs::path AudioStore::workingCopyURL(const Uuid& session) const { return paths_.scratchFolder(session) / "working.caf"; }

void AudioStore::sealRecording(const RecordingManifest& manifest, const fs::path& folder, const Uuid& session) const {
  requirePlainNames(manifest);
  const auto key = records_->sessionKey(session);
  TolvaCore::createPrivateFolders(paths_.audioFolder(session));
  for (const auto& segment : manifest.allSegments()) {
    const auto plain = folder / segment.fileName;
    const auto sealed = sealedFileURL(segment.fileName, session);
    vault_->sealFile(plain, sealed, key, fileContext(session, segment.fileName),
                     Vault::FileProtection::completeUnlessOpen);
    records_->addStoredFile(sealed.filename().string(), Records::StoredFileKind::masterAudio, sizeOrZero(sealed),
                            session);
    fs::remove(plain);
  }
}

AudioStore::Opened AudioStore::openRecording(const Uuid& session) const {
  auto manifest = records_->manifest(session);
  if (!manifest) throw AppServicesError(AppServicesError::Case::noRecording);
  requirePlainNames(*manifest);
  const auto key = records_->sessionKey(session);
  try {
    records_->markSoundUsed(session, TolvaCore::Date::now());
  } catch (const std::exception&) {
    // Only the release of unused local sound reads the stamp; a missed one
    // keeps the sound a little longer.
  }
  const auto folder = paths_.scratchFolder(session);
  TolvaCore::createPrivateFolders(folder);
  for (const auto& segment : manifest->allSegments()) {
    const auto plain = folder / segment.fileName;
    if (fs::exists(plain)) continue;
    const auto sealed = sealedFileURL(segment.fileName, session);
    if (!fs::exists(sealed)) throw AppServicesError(AppServicesError::Case::audioDestroyed);
    // A name of its own per caller, so two opens of one session never write
    // into the same file.
    const auto unsealing = folder / ("unsealing-" + Uuid::random().text() + "-" + segment.fileName);
    try {
      vault_->unsealFile(sealed, unsealing, key, fileContext(session, segment.fileName));
    } catch (...) {
      std::error_code ignored;
      fs::remove(unsealing, ignored);
      throw;
    }
    std::error_code moved;
    fs::rename(unsealing, plain, moved);
    if (moved) {
      std::error_code ignored;
      fs::remove(unsealing, ignored);
      // Another caller may have put the same plain copy in place meanwhile.
      if (!fs::exists(plain)) throw fs::filesystem_error("cannot move the unsealed segment", unsealing, plain, moved);
    }
  }
  return {std::move(*manifest), folder};
}

std::shared_ptr<TolvaCore::PCMSource> AudioStore::masterSource(const Uuid& session) const {
  return mixedSource(openRecording(session));
}

std::map<TolvaCore::RecordingTrackRole, std::shared_ptr<TolvaCore::PCMSource>> AudioStore::trackSources(
    const Uuid& session) const {
  const auto opened = openRecording(session);
  const auto length = opened.manifest.totalTicks();
  std::map<TolvaCore::RecordingTrackRole, std::shared_ptr<TolvaCore::PCMSource>> sources;
  for (const auto& track : opened.manifest.tracks)
    sources.insert_or_assign(
        track.role, std::make_shared<AudioIO::SegmentedSource>(track.segments, track.gaps, length, opened.folder));
  return sources;
}

AudioStore::Opened AudioStore::playbackAudio(const Uuid& session, const TolvaCore::StopToken& stop) const {
  const auto opened = openRecording(session);
  if (opened.manifest.tracks.size() < 2) return opened;
  const auto mix = opened.folder / "mix.caf";
  if (fs::exists(mix)) return {mixManifest(opened.manifest), opened.folder};

  const auto partial = opened.folder / "partial-mix.caf";
  std::error_code ignored;
  fs::remove(partial, ignored);
  const auto source = mixedSource(opened);
  AudioIO::PCMFileWriter writer(partial, source->sampleRate());
  for (std::int64_t position = 0; position < source->frameCount();) {
    TolvaCore::throwIfStopped(stop);
    const auto frames = source->readFrames(position, std::min(position + mixBlockFrames, source->frameCount()));
    if (frames.empty()) break;
    writer.append(frames);
    position += static_cast<std::int64_t>(frames.size());
  }
  writer.finish();
  fs::rename(partial, mix);
  return {mixManifest(opened.manifest), opened.folder};
}

void AudioStore::removeScratch(const Uuid& session) const noexcept {
  std::error_code ignored;
  fs::remove_all(paths_.scratchFolder(session), ignored);
}

void AudioStore::removeFiles(const Uuid& session) const noexcept {
  std::error_code ignored;
  fs::remove_all(paths_.audioFolder(session), ignored);
  removeScratch(session);
}

}  // namespace tolva::AppServices
