#pragma once
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::Capture {

// Plans one track's segments: which frames of each block go into which
// segment file, where segments begin and end, and the gaps between them. One
// frame is one tick. A plain value; the owning pipeline uses it alone.
struct SegmentLedger {
  struct OpenSegment {
    std::string fileName;
    TolvaCore::Ticks startTick = 0;
    std::int64_t frames = 0;
    bool operator==(const OpenSegment&) const = default;
  };

  // What to do with one run of a block's frames.
  struct Slice {
    std::string fileName;
    TolvaCore::Ticks startTick = 0;  // of the segment the run belongs to
    std::int64_t offset = 0;         // first frame of the run within the block
    std::int64_t count = 0;          // may be 0 for a close on its own
    bool opensSegment = false;       // the file must be begun and announced
    std::optional<TolvaCore::RecordingSegment> closes;  // complete after this run
    bool operator==(const Slice&) const = default;
  };

  std::int64_t framesPerSegment = 1;
  std::string fileNamePrefix;
  std::vector<TolvaCore::RecordingSegment> segments;  // closed, in order
  std::vector<TolvaCore::SampleRange> gaps;           // marked, in order
  TolvaCore::Ticks position = 0;                      // tick of the next frame
  std::optional<OpenSegment> open;
  std::int64_t nextIndex = 1;  // never reused

  // framesPerSegment = max(1, segmentSeconds × 48,000 rounded half away from
  // zero). Throws std::logic_error when that is not finite or overflows.
  SegmentLedger(std::string fileNamePrefix, double segmentSeconds);

  std::string nextFileName() const;

  // Cuts a block of `frames` frames into runs. With `mayRoll` a segment
  // closes when it reaches framesPerSegment (a segment that grew past it
  // first closes with a zero-count slice); without it the open segment grows
  // without bound. The runs cover the block exactly once, in order.
  std::vector<Slice> slices(std::int64_t frames, bool mayRoll);

  // Leaves a gap of `frames` ticks at `position`; none for 0 or less. Only
  // while no segment is open.
  std::optional<TolvaCore::SampleRange> markGap(std::int64_t frames);

  // Moves the open segment, as far as it got, into `segments`.
  TolvaCore::RecordingSegment closeOpen();
};

}  // namespace tolva::Capture
