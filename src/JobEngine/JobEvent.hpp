#pragma once
#include "TolvaCore/JobStage.hpp"

#include <cstdint>
#include <variant>

namespace tolva::JobEngine {

// What a running job reports. Events live only in the job's event stream;
// they are never stored. Equal by case and payload; a NaN fraction is never
// equal.
struct JobEvent {
  struct StageStarted {
    TolvaCore::JobStage stage;
    bool operator==(const StageStarted&) const = default;
  };
  // Progress within a stage over all tracks of the job, 0 to 1.
  struct StageProgress {
    TolvaCore::JobStage stage;
    double fraction;
    bool operator==(const StageProgress&) const = default;
  };
  // One more chunk has a stored result: `done` of `total` planned chunks.
  struct ChunkFinished {
    std::int64_t done;
    std::int64_t total;
    bool operator==(const ChunkFinished&) const = default;
  };
  // The transcript is complete and stored.
  struct Finished {
    bool operator==(const Finished&) const = default;
  };

  std::variant<StageStarted, StageProgress, ChunkFinished, Finished> value;

  static JobEvent stageStarted(TolvaCore::JobStage stage) { return {StageStarted{stage}}; }
  static JobEvent stageProgress(TolvaCore::JobStage stage, double fraction) {
    return {StageProgress{stage, fraction}};
  }
  static JobEvent chunkFinished(std::int64_t done, std::int64_t total) { return {ChunkFinished{done, total}}; }
  static JobEvent finished() { return {Finished{}}; }

  bool operator==(const JobEvent&) const = default;
};

}  // namespace tolva::JobEngine
