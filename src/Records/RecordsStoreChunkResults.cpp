// The recognised chunks of both tracks, one sealed row each. The sign of the
// stored index tells the tracks apart.
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

namespace {

std::vector<std::string> chunkResultContext(const Uuid& sessionID, std::int64_t storedIndex) {
  return {"chunkResult", sessionID.text(), std::to_string(storedIndex)};
}

}  // namespace

std::int64_t RecordsStore::storedChunkIndex(const TolvaCore::ChunkResult& result) {
  if (result.track == TolvaCore::RecordingTrackRole::microphone) return -(result.chunkIndex + 1);
  return result.chunkIndex;
}

void RecordsStore::saveChunkResult(const TolvaCore::ChunkResult& result, const Uuid& sessionID) {
  const auto storedIndex = storedChunkIndex(result);
  const auto payload = encodeTracked(result, result.track);
  write([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto box = vault_->seal(payload, key, sealContext(chunkResultContext(sessionID, storedIndex)));
    database.execute(
        "INSERT OR REPLACE INTO chunk_result (session_id, chunk_index, saved_at, payload) VALUES (?, ?, ?, ?)",
        {sessionID, storedIndex, TolvaCore::Date::now(), box});
    raiseStage(database, sessionID, TolvaCore::JobStage::recognizing);
  });
}

std::vector<TolvaCore::ChunkResult> RecordsStore::chunkResults(const Uuid& sessionID) {
  return read([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    std::vector<TolvaCore::ChunkResult> results;
    for (const auto& row : database.query("SELECT chunk_index, payload FROM chunk_result WHERE session_id = ? "
                                          "ORDER BY chunk_index < 0, ABS(chunk_index)",
                                          {sessionID})) {
      const auto context = sealContext(chunkResultContext(sessionID, row.integer("chunk_index")));
      results.push_back(decodeTracked<TolvaCore::ChunkResult>(vault_->open(row.blob("payload"), key, context)));
    }
    return results;
  });
}

}  // namespace tolva::Records
