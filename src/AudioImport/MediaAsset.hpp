#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "TolvaCore/Date.hpp"

namespace tolva::AudioImport {

// The format of a sound track as its container declares it.
struct AudioTrackFormat {
  double sampleRate = 0;
  int channelCount = 0;
  std::uint32_t formatID = 0;  // four characters, 'lpcm' for every linear PCM
  int bitsPerChannel = 0;      // 0 when the codec has no fixed sample size
  double estimatedDataRate = 0;  // bits per second; 0 when not declared
  double durationSeconds = 0;  // infinity when the container gives no length
};

// A sound or movie file opened for its container's facts (tracks, formats,
// lengths, metadata) without decoding any sound. Not thread-safe.
class MediaAsset {
 public:
  // Throws ImportError::unreadable when no demuxer can open the file.
  explicit MediaAsset(const std::filesystem::path& file);
  ~MediaAsset();
  MediaAsset(const MediaAsset&) = delete;
  MediaAsset& operator=(const MediaAsset&) = delete;

  int audioTrackCount() const;
  // True when a track is encrypted (declared so, or its first packets carry
  // encryption data).
  bool hasProtectedContent();
  // The first sound track's format; none without one.
  std::optional<AudioTrackFormat> firstAudioTrackFormat() const;
  // The container's creation-date metadata, none when absent or unreadable.
  std::optional<TolvaCore::Date> creationDate() const;

 private:
  struct Demuxer;
  std::unique_ptr<Demuxer> demuxer_;
};

}  // namespace tolva::AudioImport
