#include "SessionExport/RecordingExport.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "SessionExport/AacFileWriter.hpp"
#include "SessionExport/PlaybackGain.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/Rounding.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

namespace tolva::SessionExport::RecordingExport {
namespace {

constexpr std::int64_t blockFrames = 32'768;
constexpr double ticksPerSecond = 48'000;

std::int64_t frameAt(double rate, TolvaCore::Ticks tick) {
  return TolvaCore::roundedToInt64(rate * static_cast<double>(tick) / ticksPerSecond);
}

// A new 0600 file beside `destination`, hidden, named after it so a leftover is
// recognisable, and with its extension, which the muxer looks at.
std::filesystem::path makeTemporaryFile(const std::filesystem::path& destination) {
  const auto suffix = "-" + destination.filename().string();
  std::string pattern = (destination.parent_path() / (".partial-XXXXXX" + suffix)).string();
  const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot make the export file");
  ::close(descriptor);
  return pattern;
}

// Brings a finished file to storage before it replaces the destination.
void syncToStorage(const std::filesystem::path& file, int flags) {
  const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open the export file");
  const int status = ::fsync(descriptor);
  const int error = errno;
  ::close(descriptor);
  if (status != 0) throw std::system_error(error, std::generic_category(), "cannot store the export file");
}

// Removes the temporary file unless it was renamed into place.
struct TemporaryFile {
  std::filesystem::path path;
  bool kept = false;
  ~TemporaryFile() {
    std::error_code ignored;
    if (!kept) std::filesystem::remove(path, ignored);
  }
};

class Export {
 public:
  Export(AacFileWriter& writer, float gain, std::int64_t totalFrames, const TolvaCore::ProgressHandler& progress,
         const TolvaCore::StopToken& stop)
      : writer_(writer), gain_(gain), total_(totalFrames), progress_(progress), stop_(stop) {}

  void silenceUntil(std::int64_t start) {
    const auto longest = std::min(blockFrames, std::max<std::int64_t>(start - written_, 0));
    const std::vector<float> zeros(static_cast<std::size_t>(longest));
    while (written_ < start) {
      TolvaCore::throwIfStopped(stop_);
      const auto n = std::min(start - written_, blockFrames);
      writer_.append(std::span(zeros.data(), static_cast<std::size_t>(n)));
      written_ += n;
    }
  }

  void copy(AudioIO::AudioFileSource& file, std::int64_t end) {
    auto remaining = std::min(end - written_, file.frameCount());
    std::int64_t position = 0;
    while (remaining > 0) {
      TolvaCore::throwIfStopped(stop_);
      auto block = file.readFrames(position, position + std::min(remaining, blockFrames));
      if (block.empty()) return;
      for (auto& sample : block) sample = PlaybackGain::limited(gain_ * sample);
      writer_.append(block);
      const auto n = static_cast<std::int64_t>(block.size());
      position += n;
      written_ += n;
      remaining -= n;
      report(std::min(static_cast<double>(written_) / static_cast<double>(total_), 1.0));
    }
  }

  void report(double fraction) const {
    if (progress_) progress_(fraction);
  }

 private:
  AacFileWriter& writer_;
  float gain_;
  std::int64_t total_;
  const TolvaCore::ProgressHandler& progress_;
  const TolvaCore::StopToken& stop_;
  std::int64_t written_ = 0;
};

}  // namespace

std::string fileName(TolvaCore::Date date, const TolvaCore::Calendar& calendar) {
  const auto local = calendar.components(date);
  char text[96];
  std::snprintf(text, sizeof text, "Tolva %04d-%02d-%02d %02d-%02d.m4a", local.year, local.month, local.day, local.hour,
                local.minute);
  return text;
}

void write(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& directory,
           const std::filesystem::path& destination, float gain, const TolvaCore::ProgressHandler& progress,
           const TolvaCore::StopToken& stop) {
  auto segments = manifest.segments();
  std::stable_sort(segments.begin(), segments.end(),
                   [](const auto& a, const auto& b) { return a.startTick < b.startTick; });
  if (segments.empty()) throw Failure(Failure::Case::noAudio);
  for (const auto& segment : segments) TolvaCore::requirePlainPathComponent(segment.fileName);

  const double rate = segments.front().sampleRate;
  if (!(rate >= 1 && rate <= 192'000) || rate != std::floor(rate)) throw Failure(Failure::Case::cannotWrite);
  TolvaCore::Ticks end = 1;
  for (const auto& segment : segments) end = std::max(end, segment.endTick());

  TemporaryFile temporary{makeTemporaryFile(destination)};
  {
    AacFileWriter writer(temporary.path, destination, static_cast<int>(rate), rate >= 32'000 ? 64'000 : 48'000);
    Export work(writer, gain, frameAt(rate, end), progress, stop);
    for (const auto& segment : segments) {
      work.silenceUntil(frameAt(rate, segment.startTick));
      AudioIO::AudioFileSource file(directory / segment.fileName);
      if (file.sampleRate() != rate) throw Failure(Failure::Case::cannotWrite);
      work.copy(file, frameAt(rate, segment.endTick()));
    }
    writer.finish();
  }
  syncToStorage(temporary.path, O_RDONLY);
  std::filesystem::rename(temporary.path, destination);
  temporary.kept = true;
  syncToStorage(destination.parent_path().empty() ? "." : destination.parent_path(), O_RDONLY | O_DIRECTORY);
  if (progress) progress(1.0);
}

}  // namespace tolva::SessionExport::RecordingExport
