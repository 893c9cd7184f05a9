#pragma once
#include "JobEngine/JobArtifacts.hpp"
#include "TolvaCore/ChunkResult.hpp"
#include "TolvaCore/JobStage.hpp"

#include <vector>

namespace tolva::JobEngine {

// Where one session's job keeps its artifacts, the stage it reached and its
// chunk results between runs. A store serves one session and one job at a
// time; the job makes one call at a time and waits for it. Every call may
// throw an error of the store's own choosing, which stops the job unchanged.
class JobStore {
 public:
  virtual ~JobStore() = default;

  // The artifacts as last saved; every field absent when nothing was saved.
  virtual JobArtifacts loadArtifacts() = 0;
  // Keeps every result present in `artifacts` and records exactly `reached`,
  // also when it is lower than before.
  virtual void save(const JobArtifacts& artifacts, TolvaCore::JobStage reached) = 0;
  // Every saved chunk result, one per ChunkResultKey, in key order.
  virtual std::vector<TolvaCore::ChunkResult> chunkResults() = 0;
  // Keeps `result` under its key, replacing an earlier one.
  virtual void saveChunk(const TolvaCore::ChunkResult& result) = 0;
  // The final artifacts of a new speaker division replace the earlier
  // results and the session stands at readyForReview. By default a save
  // with readyForReview.
  virtual void finish(const JobArtifacts& artifacts) { save(artifacts, TolvaCore::JobStage::readyForReview); }
};

}  // namespace tolva::JobEngine
