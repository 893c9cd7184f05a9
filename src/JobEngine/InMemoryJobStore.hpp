#pragma once
#include "JobEngine/ChunkResultKey.hpp"
#include "JobEngine/JobStore.hpp"

#include <mutex>
#include <unordered_map>

namespace tolva::JobEngine {

// A job store held in memory, for use without a library database. Never
// fails. Safe from any thread: every operation takes the store's lock, so
// they run one at a time, and values go in and out as copies.
class InMemoryJobStore final : public JobStore {
 public:
  JobArtifacts loadArtifacts() override;
  // `stored` becomes `artifacts` and `stage` becomes `reached`.
  void save(const JobArtifacts& artifacts, TolvaCore::JobStage reached) override;
  std::vector<TolvaCore::ChunkResult> chunkResults() override;
  void saveChunk(const TolvaCore::ChunkResult& result) override;
  // `stored` becomes `artifacts`, even without a transcript, and `stage`
  // readyForReview.
  void finish(const JobArtifacts& artifacts) override;

  JobArtifacts stored() const;
  TolvaCore::JobStage stage() const;
  std::unordered_map<ChunkResultKey, TolvaCore::ChunkResult> results() const;

 private:
  mutable std::mutex lock_;
  JobArtifacts stored_;
  TolvaCore::JobStage stage_ = TolvaCore::JobStage::recorded;
  std::unordered_map<ChunkResultKey, TolvaCore::ChunkResult> results_;
};

}  // namespace tolva::JobEngine
