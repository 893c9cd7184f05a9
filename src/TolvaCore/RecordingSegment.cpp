#include "TolvaCore/RecordingSegment.hpp"

#include "TolvaCore/Precondition.hpp"

namespace tolva::TolvaCore {

Ticks RecordingSegment::endTick() const { return checkedAdd(startTick, tickCount); }

SampleRange RecordingSegment::range() const {
  precondition(tickCount >= 0, "a segment has a negative tick count");
  return SampleRange(startTick, endTick());
}

Json RecordingSegment::toJson() const {
  Json json = Json::object();
  put(json, "fileName", fileName);
  put(json, "startTick", startTick);
  put(json, "tickCount", tickCount);
  put(json, "sampleRate", sampleRate);
  put(json, "frameCount", frameCount);
  return json;
}

RecordingSegment RecordingSegment::fromJson(const Json& json) {
  RecordingSegment segment;
  segment.fileName = required<std::string>(json, "fileName");
  segment.startTick = required<Ticks>(json, "startTick");
  segment.tickCount = required<Ticks>(json, "tickCount");
  segment.sampleRate = required<double>(json, "sampleRate");
  segment.frameCount = required<std::int64_t>(json, "frameCount");
  // A manifest or journal may come from another device or a damaged file;
  // a range no arithmetic can take is refused here, not thrown later.
  if (segment.tickCount < 0 || !sumFits(segment.startTick, segment.tickCount))
    throw DecodingError(DecodingError::Kind::dataCorrupted, "a segment's ticks do not form a range");
  return segment;
}

}  // namespace tolva::TolvaCore
