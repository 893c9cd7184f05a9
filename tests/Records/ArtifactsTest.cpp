#include "ProcessingStateFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using ArtifactsTest = ProcessingTest;

TEST_F(ArtifactsTest, PerTrackResultsLiveUnderTheirTracksKinds) {
  store->saveTriage(triageWithLoudness(-20), RecordingTrackRole::system, session.id);
  EXPECT_EQ(store->triage(std::nullopt, session.id), triageWithLoudness(-20));
  EXPECT_EQ(store->triage(RecordingTrackRole::microphone, session.id), std::nullopt);
  store->saveTriage(triageWithLoudness(-30), RecordingTrackRole::microphone, session.id);
  EXPECT_EQ(store->triage(RecordingTrackRole::microphone, session.id), triageWithLoudness(-30));
  EXPECT_EQ(artifactKinds(), (std::set<std::string>{"triage", "microphone.triage"}));
}

TEST_F(ArtifactsTest, EachKindReadsBackWhatWasSaved) {
  const auto track = RecordingTrackRole::microphone;
  TolvaCore::ConditioningPlan conditioning;
  conditioning.gainDB = 3.5;
  conditioning.speakerGainDB[TolvaCore::SpeakerID{2}] = -1;
  const std::vector<TolvaCore::SpeechRegion> strict = {{TolvaCore::SampleRange(0, 480), 0.9f}};
  const std::vector<TolvaCore::SpeechRegion> permissive = {{TolvaCore::SampleRange(0, 960), 0.4f}};
  const TolvaCore::FrameFeatures features{480, {-30.5f, -12}, {0.25f, 1}};
  TolvaCore::Diarization diarization;
  diarization.speakerCount = 2;

  store->saveConditioningPlan(conditioning, track, session.id);
  store->saveSpeech(strict, permissive, features, track, session.id);
  store->saveDiarization(diarization, track, session.id);
  store->clearChunkResults(planOf(3), track, session.id);

  EXPECT_EQ(store->conditioningPlan(track, session.id), conditioning);
  EXPECT_EQ(store->speechRegions(false, track, session.id), strict);
  EXPECT_EQ(store->speechRegions(true, track, session.id), permissive);
  EXPECT_EQ(store->frameFeatures(track, session.id), features);
  EXPECT_EQ(store->diarization(track, session.id), diarization);
  EXPECT_EQ(store->chunkPlan(track, session.id), planOf(3));
  EXPECT_EQ(store->chunkPlan(RecordingTrackRole::system, session.id), std::nullopt);
  EXPECT_EQ(stage(), JobStage::planned);
}

TEST_F(ArtifactsTest, BareAndOlderWrappersReadButNewerOnesAreRefused) {
  putJson(ArtifactKind::chunkPlan, TolvaCore::encode(planOf(2)));
  EXPECT_EQ(store->chunkPlan(RecordingTrackRole::system, session.id), planOf(2));
  for (const std::int64_t version : {1, 2, 3}) {
    putJson(ArtifactKind::chunkPlan,
            {{"payloadVersion", version}, {"track", "system"}, {"value", TolvaCore::encode(planOf(1))}});
    if (version <= 2)
      EXPECT_EQ(store->chunkPlan(std::nullopt, session.id), planOf(1));
    else
      EXPECT_TRUE(throwsError([&] { store->chunkPlan(std::nullopt, session.id); }, RecordsError::unreadableRecord()));
  }
  putJson(ArtifactKind::triage, {{"neither", true}});
  EXPECT_TRUE(throwsError([&] { store->triage(std::nullopt, session.id); }, RecordsError::unreadableRecord()));
  putArtifact(session.id, ArtifactKind::frameFeatures, Bytes(25, 0));
  EXPECT_TRUE(throwsError([&] { store->frameFeatures(std::nullopt, session.id); }, RecordsError::unreadableRecord()));
}

TEST_F(ArtifactsTest, SavingAKindAgainKeepsOneRowWithTheLaterValueAndStage) {
  store->setStage(JobStage::planned, session.id);
  store->saveTriage(triageWithLoudness(-20), std::nullopt, session.id);
  store->saveTriage(triageWithLoudness(-25), std::nullopt, session.id);
  EXPECT_EQ(store->triage(std::nullopt, session.id), triageWithLoudness(-25));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM artifact WHERE kind = 'triage'"), 1);
  EXPECT_EQ(stage(), JobStage::planned);
}

TEST_F(ArtifactsTest, TheManifestSetsTheDuration) {
  store->setDuration(manifestWith({"a.caf", "b.caf"}), session.id);
  EXPECT_EQ(store->session(session.id)->durationSeconds, 2.0);
  EXPECT_EQ(store->manifest(session.id), manifestWith({"a.caf", "b.caf"}));
  store->setDuration(manifestWith({}), session.id);
  EXPECT_EQ(store->session(session.id)->durationSeconds, 0.0);
  EXPECT_EQ(stage(), JobStage::recorded);
}

TEST_F(ArtifactsTest, ANewChunkPlanDeletesOnlyItsTracksResults) {
  struct Case {
    std::optional<RecordingTrackRole> track;
    std::vector<std::int64_t> left;
  };
  const Case cases[] = {{RecordingTrackRole::microphone, {0, 1}},
                        {RecordingTrackRole::system, {-2, -1}},
                        {std::nullopt, {}}};
  for (const auto& c : cases) {
    for (const std::int64_t index : {0, 1}) {
      store->saveChunkResult(resultOf(index, RecordingTrackRole::microphone), session.id);
      store->saveChunkResult(resultOf(index, RecordingTrackRole::system), session.id);
    }
    store->clearChunkResults(planOf(2), c.track, session.id);
    EXPECT_EQ(storedChunkIndexes(), c.left);
  }
}

TEST_F(ArtifactsTest, TheMachineTranscriptIsStoredWithItsAuditEntry) {
  TolvaCore::MachineTranscript transcript;
  transcript.language = "he";
  transcript.modelID = "whisper-small";
  transcript.createdAt = Date{12345};
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->saveMachineTranscript(transcript, unknown); },
                          RecordsError::sessionNotFound(unknown)));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM audit"), 0);

  store->saveMachineTranscript(transcript, session.id);
  EXPECT_EQ(store->machineTranscript(session.id), transcript);
  EXPECT_EQ(stage(), JobStage::merged);
  const auto entries = store->auditEntries(AuditScope::session(session.id));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, AuditKind::aiDraftProduced);
  EXPECT_EQ(entries[0].date, Date{12345});
  EXPECT_EQ(entries[0].folderID, folder.id);
  EXPECT_EQ(entries[0].details.modelID, "whisper-small");
}

TEST_F(ArtifactsTest, ReadersAndSaversOfAnUnknownSessionFail) {
  const Uuid unknown = Uuid::random();
  const auto expected = RecordsError::sessionNotFound(unknown);
  EXPECT_TRUE(throwsError([&] { store->triage(std::nullopt, unknown); }, expected));
  EXPECT_TRUE(throwsError([&] { store->saveTriage({}, std::nullopt, unknown); }, expected));
  EXPECT_TRUE(throwsError([&] { store->saveSpeech({}, {}, {}, std::nullopt, unknown); }, expected));
  EXPECT_TRUE(throwsError([&] { store->manifest(unknown); }, expected));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM artifact"), 0);
}

TEST_F(ArtifactsTest, APayloadMovedToAnotherKindDoesNotOpen) {
  store->saveTriage(triageWithLoudness(-20), std::nullopt, session.id);
  store->write([&](Database& database) {
    database.execute("UPDATE artifact SET kind = 'microphone.triage' WHERE session_id = ?", {session.id});
  });
  EXPECT_THROW(store->triage(RecordingTrackRole::microphone, session.id), Vault::VaultError);
}

}  // namespace
}  // namespace tolva::Records::Testing
