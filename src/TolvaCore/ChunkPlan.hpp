#pragma once
#include "TolvaCore/Chunk.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SkippedSilence.hpp"

#include <cstdint>
#include <vector>

namespace tolva::TolvaCore {

// How one track is cut into recognition chunks, and the silences left out.
struct ChunkPlan {
  std::vector<Chunk> chunks;
  std::vector<SkippedSilence> skipped;
  Ticks totalTicks = 0;             // length of the planned track
  std::int64_t plannerVersion = 0;  // the rules that made the plan

  bool operator==(const ChunkPlan&) const = default;

  // {"chunks", "skipped", "totalTicks", "plannerVersion"}, all required.
  Json toJson() const;
  static ChunkPlan fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
