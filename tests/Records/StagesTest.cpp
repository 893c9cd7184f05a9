#include "ProcessingStateFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using StagesTest = ProcessingTest;

TEST_F(StagesTest, RaisingNeverLowersAndIgnoresUnknownSessions) {
  store->setStage(JobStage::planned, session.id);
  const auto raise = [&](const Uuid& id, JobStage to) {
    store->write([&](Database& database) { store->raiseStage(database, id, to); });
  };
  raise(session.id, JobStage::triaged);
  EXPECT_EQ(stage(), JobStage::planned);
  raise(session.id, JobStage::recognizing);
  EXPECT_EQ(stage(), JobStage::recognizing);
  EXPECT_NO_THROW(raise(Uuid::random(), JobStage::merged));
}

struct ResetCase {
  JobStage target;
  JobStage before;
  std::set<std::string> kept;
  bool chunksKept;
  JobStage after;
};

TEST_F(StagesTest, AResetDeletesExactlyWhatTheRedoneStagesProduced) {
  const std::set<std::string> onlyLasting = {"manifest", "divisionUndo"};
  const std::set<std::string> throughTriage = {"manifest", "divisionUndo", "triage", "microphone.triage"};
  std::set<std::string> allButTranscript;
  for (const auto kind : TolvaCore::allCases<ArtifactKind>()) allButTranscript.insert(std::string(TolvaCore::rawValue(kind)));
  allButTranscript.erase("machineTranscript");
  auto everything = allButTranscript;
  everything.insert("machineTranscript");
  auto throughPlans = allButTranscript;

  const ResetCase cases[] = {
      {JobStage::readyForReview, JobStage::readyForReview, everything, true, JobStage::merged},
      {JobStage::merged, JobStage::readyForReview, allButTranscript, true, JobStage::recognizing},
      {JobStage::recognizing, JobStage::readyForReview, throughPlans, false, JobStage::planned},
      {JobStage::conditioned, JobStage::readyForReview, throughTriage, false, JobStage::triaged},
      {JobStage::triaged, JobStage::readyForReview, onlyLasting, false, JobStage::recorded},
      {JobStage::recorded, JobStage::readyForReview, onlyLasting, false, JobStage::recorded},
      {JobStage::merged, JobStage::planned, allButTranscript, true, JobStage::planned},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    const auto other = makeSession(folder.id);
    for (const auto& id : {session.id, other.id}) {
      for (const auto kind : TolvaCore::allCases<ArtifactKind>()) putArtifact(id, kind, bytesOf("x"));
      store->write([&](Database& database) {
        for (const std::int64_t index : {-2, -1, 0, 1})
          database.execute("INSERT OR REPLACE INTO chunk_result (session_id, chunk_index, saved_at, payload) "
                           "VALUES (?, ?, 0, x'00')",
                           {id, index});
      });
      store->setStage(c.before, id);
    }
    store->resetStage(c.target, session.id);
    EXPECT_EQ(artifactKinds(), c.kept);
    EXPECT_EQ(storedChunkIndexes().size(), c.chunksKept ? 4u : 0u);
    EXPECT_EQ(stage(), c.after);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM artifact WHERE session_id = ?", {other.id}), 17);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM chunk_result WHERE session_id = ?", {other.id}), 4);
  }
}

TEST_F(StagesTest, AResetToALaterStageKeepsAnEarlierSessionAsItIs) {
  store->setDuration(manifestWith({"a.caf"}), session.id);
  store->saveTriage(triageWithLoudness(-20), std::nullopt, session.id);
  store->resetStage(JobStage::separated, session.id);
  EXPECT_EQ(artifactKinds(), (std::set<std::string>{"manifest", "triage"}));
  EXPECT_EQ(stage(), JobStage::triaged);
}

TEST_F(StagesTest, ResettingOrMovingAnUnknownSessionFails) {
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->resetStage(JobStage::triaged, unknown); }, RecordsError::sessionNotFound(unknown)));
  EXPECT_TRUE(throwsError([&] { store->moveSession(unknown, folder.id); }, RecordsError::sessionNotFound(unknown)));
}

TEST_F(StagesTest, AMoveRewrapsTheKeySoEverythingStillOpens) {
  store->saveTriage(triageWithLoudness(-18), RecordingTrackRole::system, session.id);
  store->saveChunkResult(resultOf(0, RecordingTrackRole::microphone), session.id);
  const auto target = makeFolder();
  const auto moved = store->moveSession(session.id, target.id);
  EXPECT_EQ(moved.folderID, target.id);
  EXPECT_EQ(store->session(session.id)->folderID, target.id);
  EXPECT_EQ(store->triage(std::nullopt, session.id), triageWithLoudness(-18));
  EXPECT_EQ(store->chunkResults(session.id), (std::vector{resultOf(0, RecordingTrackRole::microphone)}));
}

TEST_F(StagesTest, AMoveIntoTheSameFolderWritesNothingAndIntoAMissingOneFails) {
  const auto before = store->read([&](Database& database) {
    return database.queryOne("SELECT wrapped_key FROM session WHERE id = ?", {session.id})->blob("wrapped_key");
  });
  EXPECT_EQ(store->moveSession(session.id, folder.id), *store->session(session.id));
  const Uuid missing = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->moveSession(session.id, missing); }, RecordsError::folderNotFound(missing)));
  EXPECT_EQ(store->session(session.id)->folderID, folder.id);
  EXPECT_EQ(store->read([&](Database& database) {
    return database.queryOne("SELECT wrapped_key FROM session WHERE id = ?", {session.id})->blob("wrapped_key");
  }), before);
}

}  // namespace
}  // namespace tolva::Records::Testing
