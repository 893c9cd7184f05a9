#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/SampleRange.hpp"

namespace tolva::AudioIO {

// A recorded track stitched back from its segment files into one source at
// 48,000 Hz whose frame index is the tick; ticks no segment covers read as
// silence. Keeps every segment file open; never writes or caches samples.
// Immutable; safe to read from several threads (file sources lock).
class SegmentedSource final : public TolvaCore::PCMSource {
 public:
  struct Piece {
    TolvaCore::SampleRange range;  // ticks covered; range.start is the source's frame 0
    std::shared_ptr<TolvaCore::PCMSource> source;  // at 48,000 Hz
  };

  // Opens each segment file inside `directory`; a file not at 48,000 Hz is
  // read through a 48,000 Hz view. A segment covers what its file holds, cut
  // at its recorded tick count. `gaps` are not consulted: uncovered ticks are
  // silent anyway. Throws AudioIOError::cannotOpen(file name) for a missing or
  // unreadable file, and for a file name that is not one plain name inside
  // `directory` (stored names must not reach other folders).
  SegmentedSource(const std::vector<TolvaCore::RecordingSegment>& segments,
                  const std::vector<TolvaCore::SampleRange>& gaps, std::int64_t frameCount,
                  const std::filesystem::path& directory);
  // The manifest's first track, as long as the manifest's longest track.
  SegmentedSource(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& directory);

  double sampleRate() const override { return 48000.0; }
  std::int64_t frameCount() const override { return frameCount_; }
  // Where pieces overlap the later one wins. Passes on a piece's read error.
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::int64_t frameCount_;
  std::vector<Piece> pieces_;
};

}  // namespace tolva::AudioIO
