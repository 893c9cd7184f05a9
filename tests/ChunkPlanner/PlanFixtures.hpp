#pragma once
#include "ChunkPlanner/ChunkPlanner.hpp"
#include "Support/Seconds.hpp"

#include <utility>
#include <vector>

namespace planfixtures {

using tolva::TolvaCore::BoundaryKind;
using tolva::TolvaCore::Ticks;

using testsupport::t;

inline tolva::ChunkPlanner::ChunkPlannerInput speechInput(const std::vector<std::pair<double, double>>& speech,
                                                          double totalSeconds) {
  tolva::ChunkPlanner::ChunkPlannerInput input;
  for (const auto& [start, end] : speech) input.speech.push_back({tolva::TolvaCore::SampleRange(t(start), t(end)), 0.9f});
  input.totalTicks = t(totalSeconds);
  return input;
}

struct ExpectedChunk {
  double start, end;
  BoundaryKind boundary;
  double overlap = 0;
};

}  // namespace planfixtures
