#pragma once
// A session with a folder, and the values a transcription job saves for it.
#include "StoreFixture.hpp"

#include <set>

namespace tolva::Records::Testing {

using TolvaCore::JobStage;
using TolvaCore::RecordingTrackRole;

inline TolvaCore::RecordingManifest twoTrackManifest() {
  const auto track = [](RecordingTrackRole role) {
    return TolvaCore::RecordingTrack{role, {{"segment-0000.caf", 0, 48'000, 48'000, 48'000}}, {}};
  };
  return TolvaCore::RecordingManifest(TolvaCore::RecordingSource::recordedInApp,
                                      {track(RecordingTrackRole::microphone), track(RecordingTrackRole::system)}, {},
                                      std::nullopt, false, Date{0});
}

inline TolvaCore::ChunkPlan planOf(std::int64_t chunks) {
  TolvaCore::ChunkPlan plan;
  for (std::int64_t i = 0; i < chunks; ++i) plan.chunks.push_back({i, i * 48'000, (i + 1) * 48'000});
  plan.totalTicks = chunks * 48'000;
  plan.plannerVersion = 1;
  return plan;
}

inline TolvaCore::ChunkResult resultOf(std::int64_t index, std::optional<RecordingTrackRole> track,
                                       std::string text = "words") {
  TolvaCore::ChunkResult result;
  result.chunkIndex = index;
  result.text = std::move(text);
  result.words = {{"words", TolvaCore::SampleRange(0, 100), 0.5f}};
  result.passedGates = true;
  result.track = track;
  return result;
}

inline TolvaCore::TriageReport triageWithLoudness(double loudness) {
  TolvaCore::TriageReport report;
  report.measurements.integratedLoudnessLUFS = loudness;
  return report;
}

class ProcessingTest : public StoreTest {
 protected:
  Folder folder = makeFolder();
  Session session = makeSession(folder.id);

  JobStage stage() { return store->session(session.id)->stage; }

  std::set<std::string> artifactKinds() {
    return store->read([&](Database& database) {
      std::set<std::string> kinds;
      for (const auto& row : database.query("SELECT kind FROM artifact WHERE session_id = ?", {session.id}))
        kinds.insert(row.text("kind"));
      return kinds;
    });
  }

  std::vector<std::int64_t> storedChunkIndexes() {
    return store->read([&](Database& database) {
      std::vector<std::int64_t> indexes;
      for (const auto& row : database.query(
               "SELECT chunk_index FROM chunk_result WHERE session_id = ? ORDER BY chunk_index", {session.id}))
        indexes.push_back(row.integer("chunk_index"));
      return indexes;
    });
  }

  // Stores a per-track payload as it is sealed for `kind`, in any form.
  void putJson(ArtifactKind kind, const TolvaCore::Json& json) {
    putArtifact(session.id, kind, bytesOf(TolvaCore::dumpCompact(json)));
  }
};

}  // namespace tolva::Records::Testing
