#include "AudioIO/PCMFileWriter.hpp"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "AudioIO/AudioIOError.hpp"

namespace tolva::AudioIO {
namespace {

constexpr std::size_t chunkFrames = 16384;

std::string lowerCasedExtension(const std::filesystem::path& url) {
  std::string extension = url.extension().string();
  if (!extension.empty()) extension.erase(0, 1);  // the dot
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

}  // namespace

PCMFileWriter::PCMFileWriter(std::filesystem::path url, double sampleRate)
    : url_(std::move(url)), sampleRate_(sampleRate) {
  const std::string extension = lowerCasedExtension(url_);
  int container;
  if (extension == "caf") container = SF_FORMAT_CAF;
  else if (extension == "wav") container = SF_FORMAT_WAV;
  else throw AudioIOError::unsupportedContainer(extension);
  // The file stores whole frames per second.
  if (!(sampleRate > 0) || !std::isfinite(sampleRate) || sampleRate > 2147483647.0) {
    throw AudioIOError::invalidSampleRate(sampleRate);
  }

  descriptor_ = ::open(url_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor_ < 0) throw AudioIOError::cannotOpen(fileName());
  // Private whatever the umask, also when an older file was replaced.
  if (::fchmod(descriptor_, 0600) != 0) {
    ::close(descriptor_);
    throw AudioIOError::cannotOpen(fileName());
  }
  SF_INFO info{};
  info.samplerate = int(std::lround(sampleRate));
  info.channels = 1;
  info.format = container | SF_FORMAT_FLOAT | SF_ENDIAN_LITTLE;
  file_ = sf_open_fd(descriptor_, SFM_WRITE, &info, SF_FALSE);
  if (file_ == nullptr) {
    ::close(descriptor_);
    throw AudioIOError::cannotOpen(fileName());
  }
  // Readers must see the samples as written, not a rescaled copy.
  sf_command(file_, SFC_SET_NORM_FLOAT, nullptr, SF_FALSE);
  sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_FALSE);
}

PCMFileWriter::~PCMFileWriter() {
  std::lock_guard guard(lock_);
  if (file_ != nullptr) sf_close(file_);
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::string PCMFileWriter::fileName() const { return url_.filename().string(); }

std::int64_t PCMFileWriter::framesWritten() const {
  std::lock_guard guard(lock_);
  return written_;
}

void PCMFileWriter::append(std::span<const float> samples) {
  if (samples.empty()) return;
  std::lock_guard guard(lock_);
  if (file_ == nullptr) throw AudioIOError::writerFinished();
  for (std::size_t at = 0; at < samples.size(); at += chunkFrames) {
    const std::size_t n = std::min(chunkFrames, samples.size() - at);
    if (sf_writef_float(file_, samples.data() + at, sf_count_t(n)) != sf_count_t(n)) {
      throw AudioIOError::writeFailed(fileName());
    }
    written_ += std::int64_t(n);
  }
}

void PCMFileWriter::finish() {
  std::lock_guard guard(lock_);
  if (file_ == nullptr) return;
  // Closing rewrites the header but does not report a failed write of it, so
  // the header is written once here, where a failure is seen.
  sf_command(file_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
  bool failed = sf_error(file_) != SF_ERR_NO_ERROR;
  failed = sf_close(file_) != 0 || failed;
  file_ = nullptr;
  failed = ::fsync(descriptor_) != 0 || failed;
  failed = ::close(descriptor_) != 0 || failed;
  descriptor_ = -1;
  if (failed) throw AudioIOError::writeFailed(fileName());
}

}  // namespace tolva::AudioIO
