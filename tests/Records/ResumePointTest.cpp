#include "ProcessingStateFixture.hpp"

#include <functional>

namespace tolva::Records::Testing {
namespace {

using ResumePointTest = ProcessingTest;

const auto mic = RecordingTrackRole::microphone;
const auto sys = RecordingTrackRole::system;

struct Expected {
  JobStage next;
  std::optional<std::int64_t> chunk;
  std::optional<std::int64_t> count;
  std::optional<RecordingTrackRole> track;
};

struct Step {
  std::string name;
  std::function<void(RecordsStore&, const Uuid&)> save;
  Expected then;
};

void saveSpeech(RecordsStore& store, std::optional<RecordingTrackRole> track, const Uuid& id) {
  store.saveSpeech({}, {}, {}, track, id);
}

TEST_F(ResumePointTest, ATwoTrackJobResumesAfterEachSavedStepSystemTrackFirst) {
  using S = RecordsStore&;
  using I = const Uuid&;
  const std::vector<Step> steps = {
      {"manifest", [](S s, I id) { s.setDuration(twoTrackManifest(), id); }, {JobStage::triaged, {}, {}, sys}},
      {"system triage", [](S s, I id) { s.saveTriage({}, sys, id); }, {JobStage::triaged, {}, {}, mic}},
      {"microphone triage", [](S s, I id) { s.saveTriage({}, mic, id); }, {JobStage::conditioned, {}, {}, sys}},
      {"system conditioning", [](S s, I id) { s.saveConditioningPlan({}, sys, id); },
       {JobStage::conditioned, {}, {}, mic}},
      {"microphone conditioning", [](S s, I id) { s.saveConditioningPlan({}, mic, id); },
       {JobStage::speechDetected, {}, {}, sys}},
      {"system speech", [](S s, I id) { saveSpeech(s, sys, id); }, {JobStage::speechDetected, {}, {}, mic}},
      {"microphone speech", [](S s, I id) { saveSpeech(s, mic, id); }, {JobStage::separated, {}, {}, sys}},
      {"system diarization", [](S s, I id) { s.saveDiarization({}, sys, id); }, {JobStage::separated, {}, {}, mic}},
      {"microphone diarization", [](S s, I id) { s.saveDiarization({}, mic, id); },
       {JobStage::planned, {}, {}, sys}},
      {"system plan", [](S s, I id) { s.clearChunkResults(planOf(3), sys, id); }, {JobStage::planned, {}, {}, mic}},
      {"microphone plan", [](S s, I id) { s.clearChunkResults(planOf(2), mic, id); },
       {JobStage::recognizing, 0, 5, sys}},
      {"system chunk 0", [](S s, I id) { s.saveChunkResult(resultOf(0, sys), id); },
       {JobStage::recognizing, 1, 5, sys}},
      {"system chunk 2", [](S s, I id) { s.saveChunkResult(resultOf(2, sys), id); },
       {JobStage::recognizing, 1, 5, sys}},
      {"system chunk 1", [](S s, I id) { s.saveChunkResult(resultOf(1, sys), id); },
       {JobStage::recognizing, 3, 5, mic}},
      {"microphone chunk 0", [](S s, I id) { s.saveChunkResult(resultOf(0, mic), id); },
       {JobStage::recognizing, 4, 5, mic}},
      {"microphone chunk 1", [](S s, I id) { s.saveChunkResult(resultOf(1, mic), id); },
       {JobStage::merged, {}, 5, {}}},
      {"transcript", [](S s, I id) { s.saveMachineTranscript({}, id); }, {JobStage::readyForReview, {}, 5, {}}},
  };
  const auto expectAt = [&](const Expected& expected, JobStage stage) {
    const auto point = store->resumePoint(session.id);
    EXPECT_EQ(point.sessionID, session.id);
    EXPECT_EQ(point.folderID, folder.id);
    EXPECT_EQ(point.stage, stage);
    EXPECT_EQ(point.nextStage, expected.next);
    EXPECT_EQ(point.nextChunkIndex, expected.chunk);
    EXPECT_EQ(point.chunkCount, expected.count);
    EXPECT_EQ(point.nextTrack, expected.track);
  };
  expectAt({JobStage::recorded, {}, {}, {}}, JobStage::recorded);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.save(*store, session.id);
    expectAt(step.then, stage());
  }
  EXPECT_EQ(stage(), JobStage::merged);
}

TEST_F(ResumePointTest, AMissingMicrophoneResultComesBeforeALaterSystemStage) {
  store->setDuration(twoTrackManifest(), session.id);
  store->saveTriage({}, sys, session.id);
  store->saveConditioningPlan({}, sys, session.id);
  const auto point = store->resumePoint(session.id);
  EXPECT_EQ(point.nextStage, JobStage::triaged);
  EXPECT_EQ(point.nextTrack, mic);
}

TEST_F(ResumePointTest, WithinSpeechTheFrameFeaturesCountToo) {
  store->setDuration(twoTrackManifest(), session.id);
  for (const auto track : {sys, mic}) {
    store->saveTriage({}, track, session.id);
    store->saveConditioningPlan({}, track, session.id);
  }
  putJson(ArtifactKind::strictSpeech, TolvaCore::Json::array());
  putJson(ArtifactKind::permissiveSpeech, TolvaCore::Json::array());
  const auto point = store->resumePoint(session.id);
  EXPECT_EQ(point.nextStage, JobStage::speechDetected);
  EXPECT_EQ(point.nextTrack, sys);
}

class OneTrackResumeTest : public ResumePointTest {
 protected:
  void SetUp() override {
    store->setDuration(manifestWith({"a.caf"}), session.id);
    store->saveTriage({}, std::nullopt, session.id);
    store->saveConditioningPlan({}, std::nullopt, session.id);
    saveSpeech(*store, std::nullopt, session.id);
    store->saveDiarization({}, std::nullopt, session.id);
  }
};

TEST_F(OneTrackResumeTest, TheChunkIndexIsTheFirstWithoutAResult) {
  store->clearChunkResults(planOf(4), std::nullopt, session.id);
  store->saveChunkResult(resultOf(0, std::nullopt), session.id);
  store->saveChunkResult(resultOf(1, std::nullopt), session.id);
  const auto point = store->resumePoint(session.id);
  EXPECT_EQ(point.nextStage, JobStage::recognizing);
  EXPECT_EQ(point.nextChunkIndex, 2);
  EXPECT_EQ(point.chunkCount, 4);
  EXPECT_EQ(point.nextTrack, std::nullopt);
}

TEST_F(OneTrackResumeTest, AnEmptyPlanLeavesOnlyTheMerge) {
  store->clearChunkResults(planOf(0), std::nullopt, session.id);
  const auto point = store->resumePoint(session.id);
  EXPECT_EQ(point.nextStage, JobStage::merged);
  EXPECT_EQ(point.chunkCount, 0);
  EXPECT_EQ(point.nextChunkIndex, std::nullopt);
}

TEST_F(ResumePointTest, AManifestThatNoLongerOpensMeansOneUnnamedTrack) {
  store->setDuration(twoTrackManifest(), session.id);
  putArtifact(session.id, ArtifactKind::manifest, bytesOf("not json"));
  store->saveTriage({}, sys, session.id);
  const auto point = store->resumePoint(session.id);
  EXPECT_EQ(point.nextStage, JobStage::conditioned);
  EXPECT_EQ(point.nextTrack, std::nullopt);
}

TEST_F(ResumePointTest, UnknownSessionsStagesOutOfRangeAndUnreadablePlansFail) {
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->resumePoint(unknown); }, RecordsError::sessionNotFound(unknown)));
  store->write([&](Database& database) { database.execute("UPDATE session SET stage = 9 WHERE id = ?", {session.id}); });
  EXPECT_TRUE(throwsError([&] { store->resumePoint(session.id); }, RecordsError::sessionNotFound(session.id)));
  store->setStage(JobStage::planned, session.id);

  store->setDuration(manifestWith({"a.caf"}), session.id);
  for (const auto kind : {ArtifactKind::triage, ArtifactKind::conditioningPlan, ArtifactKind::strictSpeech,
                          ArtifactKind::permissiveSpeech, ArtifactKind::frameFeatures, ArtifactKind::diarization})
    putArtifact(session.id, kind, bytesOf("x"));
  putJson(ArtifactKind::chunkPlan, {{"payloadVersion", 3}, {"track", "system"}, {"value", TolvaCore::encode(planOf(1))}});
  EXPECT_TRUE(throwsError([&] { store->resumePoint(session.id); }, RecordsError::unreadableRecord()));
}

TEST_F(ResumePointTest, UnfinishedJobsAreThisDevicesSessionsBelowReviewOldestFirst) {
  store->write([&](Database& database) { database.execute("DELETE FROM session"); });
  const auto at = [&](double start) { return makeSession(folder.id, Date{start}); };
  const auto waiting = at(300);
  const auto first = at(100);
  const auto reviewed = at(50);
  const auto destroyed = at(60);
  const auto inCloud = at(70);
  const auto elsewhere = at(80);
  const auto elsewhereButHere = at(200);
  const auto fromHere = at(250);  // stamped with this device's id
  store->setStage(JobStage::readyForReview, reviewed.id);
  store->write([&](Database& database) {
    database.execute("UPDATE session SET origin_device = NULL WHERE id = ?", {first.id});
    database.execute("UPDATE session SET audio_destroyed_at = 1 WHERE id = ?", {destroyed.id});
    database.execute("UPDATE session SET sound_state = 'inCloud' WHERE id = ?", {inCloud.id});
    database.execute("UPDATE session SET origin_device = x'0909' WHERE id IN (?, ?)", {elsewhere.id, elsewhereButHere.id});
    database.execute("UPDATE session SET transcribe_here = 1 WHERE id = ?", {elsewhereButHere.id});
  });
  std::vector<Uuid> ids;
  for (const auto& point : store->unfinishedJobs()) ids.push_back(point.sessionID);
  EXPECT_EQ(ids, (std::vector<Uuid>{first.id, elsewhereButHere.id, fromHere.id, waiting.id}));
}

}  // namespace
}  // namespace tolva::Records::Testing
