#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace tolva::AudioIO {

// What AudioFileSource needs of a sound file library: a file read as mono
// float frames (the mean of its channels) with exact frame positions.
// Not thread-safe; the source serialises every use.
class SoundFileDecoder {
 public:
  virtual ~SoundFileDecoder() = default;

  virtual double sampleRate() const = 0;
  virtual int channelCount() const = 0;
  virtual std::int64_t frameCount() const = 0;
  // The file's own four-character format code; 0 when it has none.
  virtual std::uint32_t formatID() const = 0;

  // The frame the next read starts at.
  virtual std::int64_t position() const = 0;
  // False when the library refuses the seek.
  virtual bool seek(std::int64_t frame) = 0;
  // Up to `maxFrames` mono frames into `out`; 0 at the end of the file,
  // nullopt when the library reports a read error.
  virtual std::optional<std::size_t> read(float* out, std::size_t maxFrames) = 0;
};

// libsndfile, for the containers it reads exactly (WAVE, AIFF, CAF, FLAC and
// their relatives) with codecs it decodes itself. Nullptr when the file is
// not one of those, so that the next library may try.
std::unique_ptr<SoundFileDecoder> openSndfileDecoder(const std::filesystem::path& path);

// FFmpeg, for every other sound or movie file (its best sound stream).
// Nullptr when FFmpeg cannot open or decode it.
std::unique_ptr<SoundFileDecoder> openFFmpegDecoder(const std::filesystem::path& path);

}  // namespace tolva::AudioIO
