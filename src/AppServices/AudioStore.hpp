#pragma once
#include "AppServices/AppPaths.hpp"
#include "Records/RecordsStore.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/Uuid.hpp"
#include "Vault/Vault.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace tolva::AppServices {

// Keeps every session's sound sealed under "audio/<id>" (one sealed file per
// segment, its name + ".sealed") and unseals it on demand into
// "scratch/<id>", where the plain copies, the playback mix "mix.caf" and the
// job's "working.caf" live until the scratch folder goes.
//
// Holds no state of its own: copies share the record store and the vault,
// and any thread may call any operation; two opens of one session may run at
// once. The mix of one session must be asked for by one caller at a time.
//
// Errors: AppServicesError::noRecording and audioDestroyed as named below;
// the record store's, the vault's and the file system's errors pass through
// unchanged; a segment name from a manifest that is not one plain file name
// throws TolvaCore::UnsafePathComponent before any file is touched.
class AudioStore {
 public:
  AudioStore(std::shared_ptr<Records::RecordsStore> records, std::shared_ptr<const Vault::Vault> vault, AppPaths paths);

  struct Opened {
    TolvaCore::RecordingManifest manifest;
    std::filesystem::path folder;  // where the manifest's segment files are

    bool operator==(const Opened&) const = default;
  };

  // audio/<id>/<segment name>.sealed; touches no disk.
  std::filesystem::path sealedFileURL(std::string_view segmentName, const TolvaCore::Uuid& session) const;
  // scratch/<id>/working.caf; touches no disk.
  std::filesystem::path workingCopyURL(const TolvaCore::Uuid& session) const;

  // Seals every segment file of `manifest` found in `folder` into the
  // session's audio folder, registers it as masterAudio and deletes the plain
  // file, segment after segment. The first failure ends it: segments before
  // it stay sealed and gone from `folder`, it and later ones stay plain.
  void sealRecording(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& folder,
                     const TolvaCore::Uuid& session) const;

  // Makes every segment of the stored manifest present in plain form in the
  // session's scratch folder, unsealing only what is missing, and stamps the
  // sound as used. AppServicesError::noRecording without a manifest,
  // audioDestroyed at the first segment with neither copy.
  Opened openRecording(const TolvaCore::Uuid& session) const;

  // The whole recording as one 48 kHz source: the one track, or the tracks
  // summed and clipped to -1 ... 1.
  std::shared_ptr<TolvaCore::PCMSource> masterSource(const TolvaCore::Uuid& session) const;
  // One 48 kHz source per track role, each as long as the recording.
  std::map<TolvaCore::RecordingTrackRole, std::shared_ptr<TolvaCore::PCMSource>> trackSources(
      const TolvaCore::Uuid& session) const;

  // What to play: the stored manifest over the plain segments for one track;
  // for more, a one-segment manifest over "mix.caf", written once per scratch
  // folder in blocks of ten seconds through "partial-mix.caf". Throws
  // CancellationError when `stop` is requested between two blocks.
  Opened playbackAudio(const TolvaCore::Uuid& session, const TolvaCore::StopToken& stop = {}) const;

  // Remove scratch/<id>, and audio/<id> with it; a missing folder or any
  // failure is ignored.
  void removeScratch(const TolvaCore::Uuid& session) const noexcept;
  void removeFiles(const TolvaCore::Uuid& session) const noexcept;

 private:
  std::shared_ptr<Records::RecordsStore> records_;
  std::shared_ptr<const Vault::Vault> vault_;
  AppPaths paths_;
};

}  // namespace tolva::AppServices
