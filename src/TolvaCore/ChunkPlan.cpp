#include "TolvaCore/ChunkPlan.hpp"

namespace tolva::TolvaCore {

Json ChunkPlan::toJson() const {
  Json json = Json::object();
  put(json, "chunks", chunks);
  put(json, "skipped", skipped);
  put(json, "totalTicks", totalTicks);
  put(json, "plannerVersion", plannerVersion);
  return json;
}

ChunkPlan ChunkPlan::fromJson(const Json& json) {
  ChunkPlan plan;
  plan.chunks = required<std::vector<Chunk>>(json, "chunks");
  plan.skipped = required<std::vector<SkippedSilence>>(json, "skipped");
  plan.totalTicks = required<Ticks>(json, "totalTicks");
  plan.plannerVersion = required<std::int64_t>(json, "plannerVersion");
  return plan;
}

}  // namespace tolva::TolvaCore
