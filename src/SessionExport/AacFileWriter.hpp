#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace tolva::SessionExport {

// Encodes mono 32-bit float samples as AAC into an MPEG-4 audio file. The
// container is the one FFmpeg picks for `containerName`'s extension, while
// the bytes go to `file` (an existing file, which is truncated), so a
// temporary name can carry the destination's format. Not thread-safe.
class AacFileWriter {
 public:
  // Throws RecordingExportFailure::cannotWrite when no encoder accepts the rate
  // or the container is unknown, AudioIO::AudioIOError::cannotOpen when the
  // file cannot be opened.
  AacFileWriter(const std::filesystem::path& file, const std::filesystem::path& containerName, int sampleRate,
                std::int64_t bitRate);
  ~AacFileWriter();
  AacFileWriter(const AacFileWriter&) = delete;
  AacFileWriter& operator=(const AacFileWriter&) = delete;

  // Throws AudioIO::AudioIOError::writeFailed on an encoder or file error.
  void append(std::span<const float> samples);
  // Encodes what is pending, writes the container's index and closes the
  // file; the file is complete only after this returns. Throws writeFailed.
  void finish();

 private:
  struct Encoder;
  void encodePending(bool flush);
  void drain();

  std::string fileName_;
  std::unique_ptr<Encoder> encoder_;
  std::vector<float> pending_;
  std::int64_t nextPts_ = 0;
};

}  // namespace tolva::SessionExport
