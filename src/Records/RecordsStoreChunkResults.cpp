// The recognised chunks of both tracks, one sealed row each. The sign of the
// stored index tells the tracks apart.
#include "Records/RecordsStore.hpp"

#include "Vault/VaultError.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

namespace {

constexpr std::string_view chunkWord = "chunk";
// The word that libraries written before used; their results still open.
constexpr std::string_view earlierChunkWord = "chunkResult";

std::vector<std::string> chunkResultContext(std::string_view word, const Uuid& sessionID, std::int64_t storedIndex) {
  return {std::string(word), sessionID.text(), std::to_string(storedIndex)};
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
    const auto box = vault_->seal(payload, key, sealContext(chunkResultContext(chunkWord, sessionID, storedIndex)));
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
      const auto box = row.blob("payload");
      const auto open = [&](std::string_view word) {
        return vault_->open(box, key, sealContext(chunkResultContext(word, sessionID, row.integer("chunk_index"))));
      };
      Bytes plain;
      try {
        plain = open(chunkWord);
      } catch (const Vault::VaultError& error) {
        if (error.kind() != Vault::VaultError::Kind::cannotOpen) throw;
        plain = open(earlierChunkWord);
      }
      results.push_back(decodeTracked<TolvaCore::ChunkResult>(plain));
    }
    return results;
  });
}

}  // namespace tolva::Records
