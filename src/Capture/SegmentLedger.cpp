#include "Capture/SegmentLedger.hpp"

#include "Capture/RecordingFormat.hpp"
#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/Rounding.hpp"

#include <algorithm>
#include <limits>

namespace tolva::Capture {

using TolvaCore::RecordingSegment;

SegmentLedger::SegmentLedger(std::string fileNamePrefix, double segmentSeconds)
    : framesPerSegment(std::max<std::int64_t>(1, TolvaCore::roundedToInt64(segmentSeconds * RecordingFormat::sampleRate))),
      fileNamePrefix(std::move(fileNamePrefix)) {}

std::string SegmentLedger::nextFileName() const { return RecordingFormat::segmentFileName(fileNamePrefix, nextIndex); }

RecordingSegment SegmentLedger::closeOpen() {
  TolvaCore::precondition(open.has_value(), "no open segment to close");
  RecordingSegment segment{open->fileName, open->startTick, open->frames, RecordingFormat::sampleRate, open->frames};
  segments.push_back(segment);
  open.reset();
  return segment;
}

std::vector<SegmentLedger::Slice> SegmentLedger::slices(std::int64_t frames, bool mayRoll) {
  std::vector<Slice> result;
  std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  if (mayRoll) {
    limit = framesPerSegment;
    if (open && open->frames >= framesPerSegment) {
      const auto name = open->fileName;
      const auto start = open->startTick;
      result.push_back(Slice{name, start, 0, 0, false, closeOpen()});
    }
  }
  std::int64_t placed = 0;
  while (placed < frames) {
    bool opens = false;
    if (!open) {
      open = OpenSegment{nextFileName(), position, 0};
      ++nextIndex;
      opens = true;
    }
    const std::int64_t take = std::min(limit - open->frames, frames - placed);
    Slice slice{open->fileName, open->startTick, placed, take, opens, std::nullopt};
    open->frames += take;
    if (mayRoll && open->frames == framesPerSegment) slice.closes = closeOpen();
    result.push_back(std::move(slice));
    position = TolvaCore::checkedAdd(position, take);
    placed += take;
  }
  return result;
}

std::optional<TolvaCore::SampleRange> SegmentLedger::markGap(std::int64_t frames) {
  if (frames <= 0) return std::nullopt;
  TolvaCore::SampleRange gap(position, TolvaCore::checkedAdd(position, frames));
  gaps.push_back(gap);
  position = gap.end;
  return gap;
}

}  // namespace tolva::Capture
