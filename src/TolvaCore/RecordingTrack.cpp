#include "TolvaCore/RecordingTrack.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

Ticks RecordingTrack::totalTicks() const {
  if (segments.empty()) return 0;
  Ticks total = segments.front().endTick();
  for (const auto& segment : segments) total = std::max(total, segment.endTick());
  return total;
}

Json RecordingTrack::toJson() const {
  Json json = Json::object();
  put(json, "role", role);
  put(json, "segments", segments);
  put(json, "gaps", gaps);
  return json;
}

RecordingTrack RecordingTrack::fromJson(const Json& json) {
  RecordingTrack track;
  track.role = required<RecordingTrackRole>(json, "role");
  track.segments = required<std::vector<RecordingSegment>>(json, "segments");
  track.gaps = required<std::vector<SampleRange>>(json, "gaps");
  return track;
}

}  // namespace tolva::TolvaCore
