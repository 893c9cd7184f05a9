#include "TolvaCore/Chunk.hpp"

namespace tolva::TolvaCore {

Json Chunk::toJson() const {
  Json json = Json::object();
  put(json, "index", index);
  put(json, "startSample", startSample);
  put(json, "endSample", endSample);
  put(json, "leadingPadding", leadingPadding);
  put(json, "trailingPadding", trailingPadding);
  put(json, "boundary", boundary);
  put(json, "overlapWithNext", overlapWithNext);
  return json;
}

Chunk Chunk::fromJson(const Json& json) {
  Chunk chunk;
  chunk.index = required<std::int64_t>(json, "index");
  chunk.startSample = required<Ticks>(json, "startSample");
  chunk.endSample = required<Ticks>(json, "endSample");
  chunk.leadingPadding = required<Ticks>(json, "leadingPadding");
  chunk.trailingPadding = required<Ticks>(json, "trailingPadding");
  chunk.boundary = required<BoundaryKind>(json, "boundary");
  chunk.overlapWithNext = required<Ticks>(json, "overlapWithNext");
  return chunk;
}

}  // namespace tolva::TolvaCore
