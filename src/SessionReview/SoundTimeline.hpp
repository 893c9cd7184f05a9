#pragma once
#include "AudioIO/AudioFileSource.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace tolva::SessionReview {

// A recording's first track as one continuous stretch of sound: each segment
// file placed at its start, cut at the end of its span; before, between and
// after the files, silence. At the first segment's rate. Reads may come from
// any one thread at a time.
class SoundTimeline {
 public:
  // Opens every segment file of `folder`. Throws AudioIO::AudioIOError when a
  // file cannot be opened, TolvaCore::UnsafePathComponent for a segment name
  // that is not a plain file name, and RecordingExportFailure::cannotWrite for
  // a segment at another rate than the first.
  SoundTimeline(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& folder);

  double sampleRate() const { return rate_; }
  // The recording's length in frames of sampleRate().
  std::int64_t frameCount() const { return frames_; }
  // Fills `out` with the frames from `start` on.
  void read(std::int64_t start, std::span<float> out);

 private:
  struct Placed {
    std::int64_t start = 0;  // frame of the timeline
    std::int64_t end = 0;    // the span's end, not the file's
    std::unique_ptr<AudioIO::AudioFileSource> file;
  };
  double rate_ = 48'000;
  std::int64_t frames_ = 0;
  std::vector<Placed> segments_;
};

}  // namespace tolva::SessionReview
