#pragma once
#include "Capture/JournalWriter.hpp"
#include "Capture/LevelMeter.hpp"
#include "Capture/LevelMonitor.hpp"
#include "Capture/RecorderConfiguration.hpp"
#include "Capture/RecorderEvent.hpp"
#include "Capture/SegmentFileGate.hpp"
#include "Capture/SegmentFileWriter.hpp"
#include "Capture/SegmentLedger.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolva::Capture {

// Turns one track's 48 kHz mono sound into segment files, journal lines,
// level readings and markers, and reports what happened through `emit`,
// called synchronously. Not thread-safe: the owning recorder calls it one
// operation at a time on its own executor.
class RecordingPipeline {
 public:
  using Emit = std::function<void(const RecorderEvent&)>;

  // After a refusal, making the next file is tried again only after this
  // many frames (5 seconds).
  static constexpr std::int64_t refusalRetryFrames = 240000;

  // Creates the folder (0700), the writer and the journal ("recording.journal"
  // without a role, else "<role>.journal") and journals `started`. Throws
  // what failed (std::system_error, std::filesystem::filesystem_error).
  RecordingPipeline(const RecorderConfiguration& configuration, TolvaCore::Date startedAt,
                    std::optional<TolvaCore::RecordingTrackRole> role, std::shared_ptr<const SegmentFileGate> gate,
                    Emit emit);

  // Appends a block contiguous with the previous one on the track's
  // timeline. A failure to begin, write or journal a file is thrown after
  // the pipeline sealed what reached disk and entered the failed state, in
  // which blocks are ignored until clearFailure.
  void append(const float* samples, std::size_t count);
  void append(const std::vector<float>& samples) { append(samples.data(), samples.size()); }

  // Closes the open segment and leaves a gap of `ticks` (none for 0 or
  // less). Throws what failed; the gap is then not marked.
  void markGap(TolvaCore::Ticks ticks);

  // Seals the open segment now, without a gap. Throws what failed.
  void closeOpenSegment();

  // Records a marker (its tick set by the caller from ledger().position);
  // its journal line is best effort.
  void addMarker(const TolvaCore::Marker& marker);

  // Leaves the failed state; the next block opens a new segment file.
  void clearFailure();

  // Ends the track: closes the open segment, discards the prepared file and
  // closes the journal, the last two also when the close failed, whose
  // error is then thrown.
  void finish();

  const SegmentLedger& ledger() const { return ledger_; }
  const SegmentFileWriter& writer() const { return *writer_; }
  const std::vector<TolvaCore::Marker>& markers() const { return markers_; }
  // What the manifest gets: the segments really written and closed.
  const std::vector<TolvaCore::RecordingSegment>& sealedSegments() const { return sealedSegments_; }
  const std::optional<std::pair<std::string, TolvaCore::Ticks>>& openFile() const { return openFile_; }
  bool failed() const { return failed_; }
  std::optional<std::int64_t> framesSinceRefusal() const { return framesSinceRefusal_; }
  TolvaCore::Date startedAt() const { return startedAt_; }
  std::optional<TolvaCore::RecordingTrackRole> role() const { return role_; }

 private:
  bool prepareNextFile(std::int64_t frames);
  void seal(const TolvaCore::RecordingSegment& segment);
  void handleBlockFailure();

  LevelMeter meter_{4800};
  LevelMonitor monitor_{LevelThresholds::windowSeconds};
  std::vector<TolvaCore::Marker> markers_;
  std::vector<TolvaCore::RecordingSegment> sealedSegments_;
  std::optional<std::pair<std::string, TolvaCore::Ticks>> openFile_;
  bool failed_ = false;
  std::optional<std::int64_t> framesSinceRefusal_;
  TolvaCore::Date startedAt_;
  Emit emit_;
  std::optional<TolvaCore::RecordingTrackRole> role_;
  SegmentLedger ledger_;
  std::unique_ptr<SegmentFileWriter> writer_;
  std::unique_ptr<JournalWriter> journal_;
};

}  // namespace tolva::Capture
