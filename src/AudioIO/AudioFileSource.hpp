#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TolvaCore/PCMSource.hpp"

namespace tolva::AudioIO {

class SoundFileDecoder;

// One sound or movie file read as mono 32-bit float frames: the mean of its
// channels, at the file's own rate, with exact frame positions also in
// compressed files (priming and padding removed as the file declares them).
// CAF, WAVE, AIFF and FLAC files are read with libsndfile where it decodes
// them, everything else with FFmpeg, which decodes a compressed file once on
// opening to learn its exact length and where decoding may restart. Reading
// at any offset gives the samples a read from the start gives; the one
// exception is sound whose codec fills bands with random noise (AAC's noise
// substitution), where those bands differ slightly after a restart. Reads are serialised by the source's own lock, so it may be
// read from several threads; the descriptive fields never change.
class AudioFileSource final : public TolvaCore::PCMSource {
 public:
  // Throws AudioIOError::cannotOpen(file name) when the file is missing,
  // cannot be parsed or has no usable sound.
  explicit AudioFileSource(const std::filesystem::path& url);
  ~AudioFileSource() override;

  double sampleRate() const override { return sampleRate_; }
  std::int64_t frameCount() const override { return frameCount_; }
  // Frames [lower, upper) cut to [0, frameCount): always exactly that many
  // samples; frames the file fails to deliver before its end read as 0.
  // Throws AudioIOError::readFailed(file name) when the library reports an
  // error; the source stays usable.
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

  // The codec's short lower-case name ("pcm", "alac", "aac", ...), if known.
  const std::optional<std::string>& codec() const { return codec_; }
  // False exactly for Apple Lossless, FLAC and linear PCM.
  bool isLossy() const { return isLossy_; }
  int channelCount() const { return channelCount_; }
  const std::string& fileName() const { return fileName_; }

  // The short name of a four-character format code, or none when the code
  // is unlisted and not printable.
  static std::optional<std::string> codecName(std::uint32_t formatID);
  static bool isLossyFormat(std::uint32_t formatID);

 private:
  std::string fileName_;
  double sampleRate_ = 0;
  std::int64_t frameCount_ = 0;
  std::optional<std::string> codec_;
  bool isLossy_ = true;
  int channelCount_ = 1;
  std::mutex lock_;
  std::unique_ptr<SoundFileDecoder> file_;
};

}  // namespace tolva::AudioIO
