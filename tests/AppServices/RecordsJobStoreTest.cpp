#include "AppServices/RecordsJobStore.hpp"
#include "Records/RecordsError.hpp"
#include "ServicesFixture.hpp"

namespace tolva::AppServices::Testing {
namespace {

using JobEngine::JobArtifacts;
using JobEngine::TrackArtifacts;
using TolvaCore::ChunkPlan;
using TolvaCore::ChunkResult;
using TolvaCore::JobStage;
using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerRole;
using Role = RecordingTrackRole;

// Every track result, each telling `n` apart from any other number.
TrackArtifacts trackNumbered(int n) {
  TrackArtifacts track;
  track.triage = TolvaCore::TriageReport{};
  track.triage->measurements.integratedLoudnessLUFS = -n;
  track.conditioning = TolvaCore::ConditioningPlan{};
  track.conditioning->limiterCeilingDBTP = -n;
  track.strictSpeech = std::vector<TolvaCore::SpeechRegion>{{SampleRange(0, n * 1000), 0.9f}};
  track.permissiveSpeech = std::vector<TolvaCore::SpeechRegion>{{SampleRange(0, n * 2000), 0.5f}};
  track.features = TolvaCore::FrameFeatures{480, {-float(n)}, {0.5f}};
  track.diarization = TolvaCore::Diarization{};
  track.diarization->speakerCount = n;
  track.plan = ChunkPlan{{}, {}, n * 48'000, 1};
  return track;
}

TolvaCore::MachineTranscript transcriptNumbered(int n) {
  TolvaCore::MachineTranscript transcript;
  transcript.language = "en";
  transcript.speakerCount = n;
  transcript.createdAt = Date{double(n)};
  return transcript;
}

ChunkResult chunk(std::int64_t index, std::optional<Role> track) {
  ChunkResult result;
  result.chunkIndex = index;
  result.text = "chunk " + std::to_string(index);
  result.track = track;
  return result;
}

std::vector<std::pair<std::int64_t, std::optional<Role>>> keysOf(const std::vector<ChunkResult>& results) {
  std::vector<std::pair<std::int64_t, std::optional<Role>>> keys;
  for (const auto& result : results) keys.emplace_back(result.chunkIndex, result.track);
  return keys;
}

class RecordsJobStoreTest : public ServicesTest {
 protected:
  Uuid sessionWith(int trackCount) {
    const auto session = makeSession();
    const std::vector<Role> roles =
        trackCount == 1 ? std::vector<Role>{Role::microphone} : std::vector<Role>(trackCount, Role::system);
    records->setDuration(manifestOf(roles, 1), session);
    return session;
  }
  TrackArtifacts storedTrack(std::optional<Role> role, const Uuid& session) {
    return {records->triage(role, session),
            records->conditioningPlan(role, session),
            records->speechRegions(false, role, session),
            records->speechRegions(true, role, session),
            records->frameFeatures(role, session),
            records->diarization(role, session),
            records->chunkPlan(role, session)};
  }
};

TEST_F(RecordsJobStoreTest, OneTrackKeepsEverythingUnderThePlainKindsAndTheExactStage) {
  const auto session = sessionWith(1);
  RecordsJobStore store(records, session);
  JobArtifacts artifacts;
  artifacts.setTrack(trackNumbered(1), std::nullopt);
  artifacts.transcript = transcriptNumbered(1);
  store.save(artifacts, JobStage::planned);

  EXPECT_EQ(storedTrack(std::nullopt, session), trackNumbered(1));
  EXPECT_EQ(records->machineTranscript(session), transcriptNumbered(1));
  EXPECT_EQ(records->session(session)->stage, JobStage::planned);
  EXPECT_EQ(RecordsJobStore(records, session).loadArtifacts(), artifacts);

  store.saveChunk(chunk(1, std::nullopt));
  store.saveChunk(chunk(0, std::nullopt));
  EXPECT_EQ(keysOf(store.chunkResults()), (decltype(keysOf({})){{0, std::nullopt}, {1, std::nullopt}}));
  auto replanned = artifacts;
  replanned.plan = trackNumbered(2).plan;
  store.save(replanned, JobStage::planned);
  EXPECT_TRUE(store.chunkResults().empty());
}

TEST_F(RecordsJobStoreTest, TwoTracksSplitBetweenSystemAndMicrophone) {
  for (int trackCount : {2, 3}) {
    const auto session = sessionWith(trackCount);
    RecordsJobStore store(records, session);
    JobArtifacts artifacts;
    artifacts.setTrack(trackNumbered(1), std::nullopt);
    artifacts.microphone = trackNumbered(2);
    store.save(artifacts, JobStage::planned);
    EXPECT_EQ(storedTrack(Role::system, session), trackNumbered(1)) << trackCount;
    EXPECT_EQ(storedTrack(Role::microphone, session), trackNumbered(2)) << trackCount;
    EXPECT_EQ(RecordsJobStore(records, session).loadArtifacts(), artifacts) << trackCount;

    for (auto [index, role] :
         {std::pair{4, Role::microphone}, {0, Role::microphone}, {1, Role::system}, {0, Role::system}})
      store.saveChunk(chunk(index, role));
    EXPECT_EQ(
        keysOf(store.chunkResults()),
        (decltype(keysOf({})){{0, Role::system}, {1, Role::system}, {0, Role::microphone}, {4, Role::microphone}}));
    // A new microphone plan drops only the microphone's chunks.
    auto replanned = artifacts;
    replanned.microphone->plan = trackNumbered(3).plan;
    store.save(replanned, JobStage::planned);
    EXPECT_EQ(keysOf(store.chunkResults()), (decltype(keysOf({})){{0, Role::system}, {1, Role::system}}));
  }
}

TEST_F(RecordsJobStoreTest, ASaveWritesOnlyWhatChangedSinceTheLastLoadOrSave) {
  const auto session = sessionWith(1);
  JobArtifacts artifacts;
  artifacts.setTrack(trackNumbered(1), std::nullopt);
  artifacts.transcript = transcriptNumbered(1);
  RecordsJobStore(records, session).save(artifacts, JobStage::merged);

  // Change every stored value behind the store's back: an unchanged save
  // must not put its own values back.
  const auto other = trackNumbered(9);
  records->saveTriage(*other.triage, std::nullopt, session);
  records->saveConditioningPlan(*other.conditioning, std::nullopt, session);
  records->saveSpeech(*other.strictSpeech, *other.permissiveSpeech, *other.features, std::nullopt, session);
  records->saveDiarization(*other.diarization, std::nullopt, session);
  records->saveMachineTranscript(transcriptNumbered(9), session);
  records->saveChunkResult(chunk(0, std::nullopt), session);

  RecordsJobStore store(records, session);
  auto loaded = store.loadArtifacts();
  store.save(loaded, JobStage::recognizing);
  EXPECT_EQ(storedTrack(std::nullopt, session),
            (TrackArtifacts{other.triage, other.conditioning, other.strictSpeech, other.permissiveSpeech,
                            other.features, other.diarization, trackNumbered(1).plan}));
  EXPECT_EQ(store.chunkResults().size(), 1u);
  EXPECT_EQ(records->session(session)->stage, JobStage::recognizing);

  // A changed triage alone is written alone.
  loaded.triage = trackNumbered(5).triage;
  records->saveDiarization(*trackNumbered(6).diarization, std::nullopt, session);
  store.save(loaded, JobStage::triaged);
  EXPECT_EQ(records->triage(std::nullopt, session), trackNumbered(5).triage);
  EXPECT_EQ(records->diarization(std::nullopt, session), trackNumbered(6).diarization);
}

TEST_F(RecordsJobStoreTest, SpeechIsWrittenOnlyWithAllThreeParts) {
  const auto session = sessionWith(1);
  JobArtifacts artifacts;
  artifacts.strictSpeech = trackNumbered(1).strictSpeech;
  artifacts.permissiveSpeech = trackNumbered(1).permissiveSpeech;
  RecordsJobStore(records, session).save(artifacts, JobStage::speechDetected);
  EXPECT_EQ(records->speechRegions(false, std::nullopt, session), std::nullopt);
  EXPECT_EQ(records->frameFeatures(std::nullopt, session), std::nullopt);
}

TEST_F(RecordsJobStoreTest, RolesFillOnlySpeakersWithoutOne) {
  const auto session = sessionWith(1);
  auto stored = *records->session(session);
  stored.speakers[SpeakerID{1}] = {"Dana", SpeakerRole::owner};
  stored.speakers[SpeakerID{2}] = {"Ari", std::nullopt};
  records->updateSession(stored);
  EXPECT_EQ(RecordsJobStore(records, session).loadArtifacts().roles,
            (std::map<SpeakerID, SpeakerRole>{{SpeakerID{1}, SpeakerRole::owner}}));

  JobArtifacts artifacts;
  artifacts.roles = {{SpeakerID{1}, SpeakerRole::participant},
                     {SpeakerID{2}, SpeakerRole::participant},
                     {SpeakerID{3}, SpeakerRole::owner}};
  RecordsJobStore(records, session).save(artifacts, JobStage::separated);
  EXPECT_EQ(records->session(session)->speakers,
            (std::map<SpeakerID, Records::SpeakerLabel>{{SpeakerID{1}, {"Dana", SpeakerRole::owner}},
                                                        {SpeakerID{2}, {"Ari", SpeakerRole::participant}},
                                                        {SpeakerID{3}, {std::nullopt, SpeakerRole::owner}}}));
}

TEST_F(RecordsJobStoreTest, UnlabelledSpeakersLoadAsNoRoles) {
  const auto session = sessionWith(1);
  auto stored = *records->session(session);
  stored.speakers[SpeakerID{1}] = {"Dana", std::nullopt};
  records->updateSession(stored);
  EXPECT_EQ(RecordsJobStore(records, session).loadArtifacts().roles, std::nullopt);
}

TEST_F(RecordsJobStoreTest, TrackRolesAreLookedUpAgainUntilAManifestIsStored) {
  const auto session = makeSession();
  RecordsJobStore store(records, session);
  JobArtifacts artifacts;
  artifacts.setTrack(trackNumbered(1), std::nullopt);
  artifacts.microphone = trackNumbered(2);
  store.save(artifacts, JobStage::planned);
  EXPECT_EQ(store.loadArtifacts().microphone, std::nullopt);

  records->setDuration(manifestOf({Role::system, Role::microphone}, 1), session);
  EXPECT_EQ(store.loadArtifacts(), artifacts);
}

TEST_F(RecordsJobStoreTest, FinishingADivisionStoresOneResultOfWhatChanged) {
  const auto session = sessionWith(1);
  JobArtifacts artifacts;
  artifacts.setTrack(trackNumbered(1), std::nullopt);
  artifacts.transcript = transcriptNumbered(1);
  RecordsJobStore(records, session).save(artifacts, JobStage::readyForReview);
  records->beginDivision(session, 3, Date{6000});

  RecordsJobStore store(records, session);
  auto divided = store.loadArtifacts();
  // Without a transcript nothing is written, not even a refused division.
  auto unfinished = divided;
  unfinished.transcript.reset();
  store.finish(unfinished);

  records->saveDiarization(*trackNumbered(9).diarization, std::nullopt, session);
  divided.triage = trackNumbered(2).triage;
  divided.roles = {{SpeakerID{1}, SpeakerRole::owner}};
  divided.transcript = transcriptNumbered(2);
  store.finish(divided);
  EXPECT_EQ(records->triage(std::nullopt, session), trackNumbered(2).triage);
  EXPECT_EQ(records->diarization(std::nullopt, session), trackNumbered(9).diarization);  // unchanged: not carried
  EXPECT_EQ(records->machineTranscript(session), transcriptNumbered(2));
  EXPECT_EQ(records->session(session)->speakers.at(SpeakerID{1}).role, SpeakerRole::owner);
  EXPECT_EQ(records->session(session)->stage, JobStage::readyForReview);
  EXPECT_TRUE(records->divisionUndoSessions().empty());

  EXPECT_TRUE(throwsError([&] { store.finish(divided); }, Records::RecordsError::divisionNotBegun(session)));
}

}  // namespace
}  // namespace tolva::AppServices::Testing
