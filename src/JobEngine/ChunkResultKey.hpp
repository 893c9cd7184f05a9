#pragma once
#include "TolvaCore/ChunkResult.hpp"
#include "TolvaCore/Hashing.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace tolva::JobEngine {

// The identity and order of a stored chunk result.
struct ChunkResultKey {
  std::optional<TolvaCore::RecordingTrackRole> track;  // none for a one-track recording
  std::int64_t chunkIndex = 0;

  static ChunkResultKey of(const TolvaCore::ChunkResult& result) { return {result.track, result.chunkIndex}; }

  bool operator==(const ChunkResultKey&) const = default;
};

// Microphone keys come after all others; on each side, by ascending index.
// A system key and a key without track are on one side, so (none, 2) and
// (system, 2) are neither before nor after each other; a job never holds both.
bool operator<(const ChunkResultKey& a, const ChunkResultKey& b);

}  // namespace tolva::JobEngine

template <>
struct std::hash<tolva::JobEngine::ChunkResultKey> {
  std::size_t operator()(const tolva::JobEngine::ChunkResultKey& key) const noexcept {
    std::size_t seed = std::hash<bool>{}(key.track.has_value());
    if (key.track) tolva::TolvaCore::hashCombine(seed, std::hash<int>{}(static_cast<int>(*key.track)));
    tolva::TolvaCore::hashCombine(seed, std::hash<std::int64_t>{}(key.chunkIndex));
    return seed;
  }
};
