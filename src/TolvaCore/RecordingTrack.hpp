#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <vector>

namespace tolva::TolvaCore {

// One track of a recording: its segment files in order, and the stretches
// of the clock where it has no sound.
struct RecordingTrack {
  RecordingTrackRole role = RecordingTrackRole::microphone;
  std::vector<RecordingSegment> segments;
  std::vector<SampleRange> gaps;

  // The largest segment end, 0 without segments; gaps do not count. Throws
  // std::logic_error when a segment end overflows 64 bits.
  Ticks totalTicks() const;

  bool operator==(const RecordingTrack&) const = default;

  // {"role", "segments", "gaps"}, all required.
  Json toJson() const;
  static RecordingTrack fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
