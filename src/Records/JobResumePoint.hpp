#pragma once
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>

namespace tolva::Records {

// Where one session's unfinished transcription job goes on; worked out from
// the stored artifacts and chunk results each time, never stored.
struct JobResumePoint {
  TolvaCore::Uuid sessionID;
  TolvaCore::Uuid folderID;
  TolvaCore::JobStage stage = TolvaCore::JobStage::recorded;
  std::int64_t failedAttempts = 0;
  TolvaCore::JobStage nextStage = TolvaCore::JobStage::recorded;
  std::optional<std::int64_t> nextChunkIndex;  // only while recognising: over all tracks' chunks
  std::optional<std::int64_t> chunkCount;      // once every track has its chunk plan
  std::optional<TolvaCore::RecordingTrackRole> nextTrack;  // only for recordings of several tracks

  bool operator==(const JobResumePoint&) const = default;
};

}  // namespace tolva::Records
