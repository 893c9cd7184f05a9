#include "JobFixture.hpp"

#include <gmock/gmock.h>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Ticks oneMinute = 60 * 48000;

Ticks at(double seconds) { return Timeline::ticksFromSeconds(seconds); }
SpeakerTurn turn(std::int64_t speaker, double from, double to) { return {SpeakerID{speaker}, {at(from), at(to)}}; }

Diarization twoSpeakers() {
  Diarization diarization;
  diarization.turns = {turn(0, 1, 9), turn(1, 12, 20), turn(0, 40, 50)};
  diarization.exclusiveTurns = diarization.turns;
  diarization.speakerCount = 2;
  diarization.embeddings = {{SpeakerID{0}, {1, 0}}, {SpeakerID{1}, {0, 1}}};
  return diarization;
}

// A one-minute session of one track: speech at 1-9 s, 12-20 s and 40-50 s.
struct OneTrackSession : ScriptedRecording {
  OneTrackSession() : ScriptedRecording({RecordingTrackRole::microphone}, oneMinute, RecordingMode::session) {
    detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}, {12, 20}, {40, 50}});
    separator->diarization = twoSpeakers();
    findOwner = [](const Diarization& d) -> std::optional<SpeakerID> {
      return d.embeddings.empty() ? std::nullopt : std::optional(SpeakerID{1});
    };
  }
};

// A one-minute call: the far side (two speakers) on the system track, the
// owner on the microphone at 25-35 s.
struct TwoTrackCall : ScriptedRecording {
  TwoTrackCall()
      : ScriptedRecording({RecordingTrackRole::microphone, RecordingTrackRole::system}, oneMinute,
                          RecordingMode::session) {
    request.sessionType = SessionType::couple;
    detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}, {12, 20}, {40, 50}});
    detector->probabilities["working.microphone.caf"] = speechFrames(oneMinute, {{25, 35}});
    separator->diarization = twoSpeakers();
    conditioning->liftsSpeakers = true;
  }
};

TEST(TranscriptionJobTest, OneTrackJobRunsEveryStageAndStoresEveryArtifact) {
  OneTrackSession recording;
  MachineTranscript transcript;
  const auto events = recording.run(&transcript);

  EXPECT_THAT(stageStarts(events),
              ElementsAre(JobEvent::stageStarted(JobStage::triaged), JobEvent::stageStarted(JobStage::conditioned),
                          JobEvent::stageStarted(JobStage::speechDetected),
                          JobEvent::stageStarted(JobStage::separated), JobEvent::stageStarted(JobStage::planned),
                          JobEvent::stageStarted(JobStage::recognizing), JobEvent::stageStarted(JobStage::merged),
                          JobEvent::finished()));
  const auto stored = recording.memory->stored();
  EXPECT_EQ(recording.memory->stage(), JobStage::readyForReview);
  ASSERT_TRUE(stored.triage && stored.conditioning && stored.strictSpeech && stored.permissiveSpeech &&
              stored.features && stored.diarization && stored.plan);
  EXPECT_EQ(stored.transcript, transcript);
  EXPECT_FALSE(stored.microphone.has_value());
  EXPECT_THAT(stored.diarization->embeddings, IsEmpty());
  EXPECT_EQ(stored.roles, (std::map<SpeakerID, SpeakerRole>{{SpeakerID{0}, SpeakerRole::participant},
                                                             {SpeakerID{1}, SpeakerRole::owner}}));
  EXPECT_EQ(recording.separator->hints, std::vector{SpeakerCountHint::exactly(2)});

  const auto chunks = stored.plan->chunks.size();
  ASSERT_GT(chunks, 0u);
  EXPECT_EQ(recording.memory->results().size(), chunks);
  EXPECT_EQ(events[events.size() - 3], JobEvent::chunkFinished(static_cast<std::int64_t>(chunks),
                                                               static_cast<std::int64_t>(chunks)));
  EXPECT_EQ(transcript.modelID, "scripted-model");
  std::set<std::int64_t> speakers;
  for (const auto& segment : transcript.segments()) speakers.insert(segment.speaker->rawValue);
  EXPECT_EQ(speakers, (std::set<std::int64_t>{0, 1}));
  // The features carry the detector's probabilities on the 20 ms energy frames.
  EXPECT_EQ(stored.features->hopTicks, 960);
  EXPECT_EQ(stored.features->speechProbability.size(), stored.features->energyDB.size());
}

TEST(TranscriptionJobTest, TwoTrackCallMergesBothTracksWithTheOwnerAfterTheFarSide) {
  TwoTrackCall recording;
  MachineTranscript transcript;
  const auto events = recording.run(&transcript);

  const auto stored = recording.memory->stored();
  ASSERT_TRUE(stored.microphone && stored.microphone->plan && stored.plan);
  EXPECT_EQ(recording.memory->stage(), JobStage::readyForReview);
  // Only the system track is separated; the owner takes the id after its speakers.
  EXPECT_EQ(recording.separator->hints, std::vector{SpeakerCountHint::exactly(2)});
  EXPECT_EQ(stored.roles, (std::map<SpeakerID, SpeakerRole>{{SpeakerID{0}, SpeakerRole::participant},
                                                             {SpeakerID{1}, SpeakerRole::participant},
                                                             {SpeakerID{2}, SpeakerRole::owner}}));
  EXPECT_EQ(stored.microphone->diarization->speakerCount, 1);
  // The microphone never gets per-speaker gains; the system track is written
  // again once its speaker levels call for them.
  EXPECT_THAT(stored.microphone->conditioning->speakerGainDB, IsEmpty());
  EXPECT_EQ(stored.conditioning->speakerGainDB, (std::map<SpeakerID, double>{{SpeakerID{0}, 2.0}}));
  std::vector<std::string> written;
  for (const auto& call : recording.conditioning->calls) written.push_back(call.fileName);
  EXPECT_THAT(written, ElementsAre("working.caf", "working.microphone.caf", "working.caf"));
  EXPECT_EQ(recording.conditioning->calls.back().turns, stored.diarization->exclusiveTurns);

  EXPECT_EQ(recording.recognizer->prepared, 1);
  std::set<std::optional<RecordingTrackRole>> tracks;
  for (const auto& [key, result] : recording.memory->results()) tracks.insert(result.track);
  EXPECT_EQ(tracks, (std::set<std::optional<RecordingTrackRole>>{RecordingTrackRole::system,
                                                                 RecordingTrackRole::microphone}));
  const auto total = static_cast<std::int64_t>(stored.plan->chunks.size() + stored.microphone->plan->chunks.size());
  EXPECT_THAT(events, Contains(JobEvent::chunkFinished(total, total)));

  bool ownerOnMicrophone = false;
  for (const auto& segment : transcript.segments())
    if (segment.track == RecordingTrackRole::microphone) ownerOnMicrophone = segment.speaker == SpeakerID{2};
  EXPECT_TRUE(ownerOnMicrophone);
  EXPECT_EQ(stored.transcript, transcript);

  // Per-track stages start once per track; separation conditions the system track again inside it.
  EXPECT_THAT(stageStarts(events),
              ElementsAre(JobEvent::stageStarted(JobStage::triaged), JobEvent::stageStarted(JobStage::triaged),
                          JobEvent::stageStarted(JobStage::conditioned), JobEvent::stageStarted(JobStage::conditioned),
                          JobEvent::stageStarted(JobStage::speechDetected),
                          JobEvent::stageStarted(JobStage::speechDetected),
                          JobEvent::stageStarted(JobStage::separated), JobEvent::stageStarted(JobStage::conditioned),
                          JobEvent::stageStarted(JobStage::separated), JobEvent::stageStarted(JobStage::planned),
                          JobEvent::stageStarted(JobStage::planned), JobEvent::stageStarted(JobStage::recognizing),
                          JobEvent::stageStarted(JobStage::merged), JobEvent::finished()));
  // Triage progress: the system track from 0 to 0.5, the microphone track from 0.5 to 1.
  std::vector<double> triage;
  for (const auto& event : events)
    if (const auto* progress = std::get_if<JobEvent::StageProgress>(&event.value))
      if (progress->stage == JobStage::triaged) triage.push_back(progress->fraction);
  EXPECT_THAT(triage, ElementsAre(0.25, 0.5, 0.75, 1.0));
}

TEST(TranscriptionJobTest, StoredTranscriptIsReturnedWithOnlyFinished) {
  OneTrackSession recording;
  MachineTranscript first;
  recording.run(&first);
  const int measured = recording.triage->measured;

  MachineTranscript again;
  EXPECT_THAT(recording.run(&again), ElementsAre(JobEvent::finished()));
  EXPECT_EQ(again, first);
  EXPECT_EQ(recording.triage->measured, measured);
}

TEST(TranscriptionJobTest, MissingWorkingCopyIsWrittenAgainFromTheStoredPlan) {
  OneTrackSession recording;
  recording.run();
  auto artifacts = recording.memory->stored();
  artifacts.transcript.reset();
  recording.memory->save(artifacts, JobStage::recognizing);
  std::filesystem::remove(recording.workingCopy());
  const int planned = recording.conditioning->planned;

  const auto events = recording.run();
  EXPECT_THAT(stageStarts(events),
              ElementsAre(JobEvent::stageStarted(JobStage::conditioned),
                          JobEvent::stageStarted(JobStage::recognizing), JobEvent::stageStarted(JobStage::merged),
                          JobEvent::finished()));
  EXPECT_EQ(recording.conditioning->planned, planned);
  EXPECT_EQ(recording.conditioning->calls.back().plan, *artifacts.conditioning);
  EXPECT_TRUE(std::filesystem::exists(recording.workingCopy()));
}

TEST(TranscriptionJobTest, EventStreamKeepsTheNewest64) {
  OneTrackSession recording;
  recording.run();
  // A plan of 70 chunks without results: each yields one chunkFinished.
  auto artifacts = recording.memory->stored();
  artifacts.transcript.reset();
  TolvaCore::ChunkPlan plan{{}, {}, oneMinute, 2};
  for (std::int64_t i = 0; i < 70; ++i)
    plan.chunks.push_back({i, i * 4800, i * 4800 + 4800, 0, 0, BoundaryKind::pause, 0});
  artifacts.plan = plan;
  auto store = std::make_shared<InMemoryJobStore>();
  store->save(artifacts, JobStage::planned);
  recording.store = store;
  recording.memory = store;

  const auto events = recording.run();
  ASSERT_EQ(events.size(), 64u);
  EXPECT_EQ(events.back(), JobEvent::finished());
  EXPECT_EQ(events[events.size() - 3], JobEvent::chunkFinished(70, 70));
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
