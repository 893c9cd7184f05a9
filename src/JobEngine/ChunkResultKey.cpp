#include "JobEngine/ChunkResultKey.hpp"

namespace tolva::JobEngine {

bool operator<(const ChunkResultKey& a, const ChunkResultKey& b) {
  const bool aMicrophone = a.track == TolvaCore::RecordingTrackRole::microphone;
  const bool bMicrophone = b.track == TolvaCore::RecordingTrackRole::microphone;
  if (aMicrophone != bMicrophone) return bMicrophone;
  return a.chunkIndex < b.chunkIndex;
}

}  // namespace tolva::JobEngine
