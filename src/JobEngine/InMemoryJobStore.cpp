#include "JobEngine/InMemoryJobStore.hpp"

#include <algorithm>

namespace tolva::JobEngine {

JobArtifacts InMemoryJobStore::loadArtifacts() {
  std::lock_guard guard(lock_);
  return stored_;
}

void InMemoryJobStore::save(const JobArtifacts& artifacts, TolvaCore::JobStage reached) {
  std::lock_guard guard(lock_);
  stored_ = artifacts;
  stage_ = reached;
}

std::vector<TolvaCore::ChunkResult> InMemoryJobStore::chunkResults() {
  std::lock_guard guard(lock_);
  std::vector<TolvaCore::ChunkResult> sorted;
  sorted.reserve(results_.size());
  for (const auto& entry : results_) sorted.push_back(entry.second);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return ChunkResultKey::of(a) < ChunkResultKey::of(b);
  });
  return sorted;
}

void InMemoryJobStore::saveChunk(const TolvaCore::ChunkResult& result) {
  std::lock_guard guard(lock_);
  results_.insert_or_assign(ChunkResultKey::of(result), result);
}

void InMemoryJobStore::finish(const JobArtifacts& artifacts) {
  std::lock_guard guard(lock_);
  stored_ = artifacts;
  stage_ = TolvaCore::JobStage::readyForReview;
}

JobArtifacts InMemoryJobStore::stored() const {
  std::lock_guard guard(lock_);
  return stored_;
}

TolvaCore::JobStage InMemoryJobStore::stage() const {
  std::lock_guard guard(lock_);
  return stage_;
}

std::unordered_map<ChunkResultKey, TolvaCore::ChunkResult> InMemoryJobStore::results() const {
  std::lock_guard guard(lock_);
  return results_;
}

}  // namespace tolva::JobEngine
