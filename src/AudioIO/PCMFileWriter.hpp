#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>

typedef struct sf_private_tag SNDFILE;

namespace tolva::AudioIO {

// Writes mono 32-bit float little-endian samples, in order, to a Core Audio
// Format ("caf") or WAVE ("wav") file, chosen by the extension. The file is
// created 0600. It is complete only after `finish`. Safe from any thread:
// appends and finish are serialised.
class PCMFileWriter {
 public:
  // Throws AudioIOError::unsupportedContainer (the lower-cased extension),
  // invalidSampleRate (a rate that is not positive and finite) or cannotOpen
  // (the file name) when the file cannot be created.
  PCMFileWriter(std::filesystem::path url, double sampleRate);
  ~PCMFileWriter();
  PCMFileWriter(const PCMFileWriter&) = delete;
  PCMFileWriter& operator=(const PCMFileWriter&) = delete;

  // Writes `samples` after those already written, in chunks of at most
  // 16,384 frames. An empty list returns at once. Throws writerFinished after
  // `finish`, and writeFailed (the file name) when a chunk cannot be written;
  // chunks written before it stay written and counted.
  void append(std::span<const float> samples);

  // Completes the header and closes the file; a second call does nothing.
  // Throws writeFailed when the header or the data cannot be brought to
  // storage, so that a short file is never taken for a finished one; the
  // writer is closed either way.
  void finish();

  const std::filesystem::path& url() const { return url_; }
  double sampleRate() const { return sampleRate_; }
  std::int64_t framesWritten() const;

 private:
  std::string fileName() const;

  std::filesystem::path url_;
  double sampleRate_;
  mutable std::mutex lock_;
  SNDFILE* file_ = nullptr;
  int descriptor_ = -1;
  std::int64_t written_ = 0;
};

}  // namespace tolva::AudioIO
