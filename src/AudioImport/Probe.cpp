#include <unistd.h>

#include <cmath>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/FourCharCode.hpp"
#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/FileFacts.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MediaAsset.hpp"

namespace tolva::AudioImport {
namespace {

[[noreturn]] void fail(ImportError::Case kind) { throw ImportError(kind); }

// Frames as the sound file itself counts them, when its reader agrees with
// the track on the rate; a movie's length comes from its track alone.
std::optional<std::int64_t> exactFrameCount(const std::filesystem::path& file, double trackRate) {
  try {
    AudioIO::AudioFileSource source(file);
    if (source.sampleRate() == trackRate) return source.frameCount();
  } catch (const AudioIO::AudioIOError&) {
    // The container's estimate stands in when the reader cannot open it.
  }
  return std::nullopt;
}

std::optional<std::int64_t> bitrate(const AudioTrackFormat& track, bool isMovie,
                                    const std::optional<std::int64_t>& byteCount, double duration) {
  if (track.estimatedDataRate > 0) return std::llround(track.estimatedDataRate);
  if (track.formatID == AudioIO::fourCharCode("lpcm") && track.bitsPerChannel != 0) {
    return std::int64_t(std::trunc(track.sampleRate)) * track.channelCount * track.bitsPerChannel;
  }
  if (!isMovie && byteCount && *byteCount >= 1) return std::llround(double(*byteCount) * 8.0 / duration);
  return std::nullopt;
}

}  // namespace

AudioImporter::Probe AudioImporter::probe(const std::filesystem::path& file) {
  const auto type = detectType(file);
  if (!type) fail(ImportError::Case::unsupportedType);
  if (::access(file.c_str(), R_OK) != 0) fail(ImportError::Case::unreadable);
  const bool isMovie = isMovieType(*type);

  MediaAsset asset(file);
  // Decided before the tracks are counted: protected content without sound
  // is still reported as protected.
  if (asset.hasProtectedContent()) fail(ImportError::Case::protectedContent);
  if (asset.audioTrackCount() == 0) fail(ImportError::Case::noAudioTrack);
  const auto track = asset.firstAudioTrackFormat();
  if (!track || !(track->sampleRate > 0)) fail(ImportError::Case::unreadable);

  const double seconds = track->durationSeconds;
  const double estimate = std::round(seconds * track->sampleRate);
  if (!std::isfinite(estimate) || std::abs(estimate) >= 9.0e18) fail(ImportError::Case::tooShort);
  std::int64_t frameCount = std::int64_t(estimate);
  double duration = seconds;
  if (!isMovie) {
    if (const auto exact = exactFrameCount(file, track->sampleRate)) {
      frameCount = *exact;
      duration = double(frameCount) / track->sampleRate;
    }
  }
  if (!(duration >= minimumDuration)) fail(ImportError::Case::tooShort);

  const CodecName codec = codecName(track->formatID);
  const FileFacts facts = FileFacts::of(file, FileFacts::Links::follow);
  Probe probe;
  probe.info.duration = duration;
  probe.info.sampleRate = track->sampleRate;
  probe.info.channelCount = track->channelCount;
  probe.info.codec = codec.name;
  probe.info.isLossy = codec.isLossy;
  probe.info.bitrate = bitrate(*track, isMovie, facts.byteCount, duration);
  const auto fileDate = facts.creationDate.value_or(facts.modificationDate.value_or(TolvaCore::Date::now()));
  probe.info.creationDate = asset.creationDate().value_or(fileDate);
  probe.info.fileName = file.filename().string();
  probe.info.byteCount = facts.byteCount.value_or(0);
  probe.type = *type;
  probe.isMovie = isMovie;
  probe.frameCount = frameCount;
  return probe;
}

ImportedFileInfo AudioImporter::inspect(const std::filesystem::path& file) { return probe(file).info; }

}  // namespace tolva::AudioImport
