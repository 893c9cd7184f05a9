#include "JobFixture.hpp"

#include <gmock/gmock.h>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::ElementsAre;

constexpr Ticks oneMinute = 60 * 48000;

Ticks at(double seconds) { return Timeline::ticksFromSeconds(seconds); }

// The in-memory store that asks the job to stop right after its `stopAfter`th
// save (artifact saves and chunk saves counted apart).
class InterruptingStore final : public JobStore {
 public:
  InterruptingStore(std::shared_ptr<InMemoryJobStore> memory, StopSource stop) : memory_(memory), stop_(stop) {}
  std::optional<int> stopAfterSave;
  std::optional<int> stopAfterChunk;
  std::vector<JobStage> stages;

  JobArtifacts loadArtifacts() override { return memory_->loadArtifacts(); }
  void save(const JobArtifacts& artifacts, JobStage reached) override {
    memory_->save(artifacts, reached);
    stages.push_back(reached);
    if (stopAfterSave == static_cast<int>(stages.size())) stop_.request_stop();
  }
  std::vector<ChunkResult> chunkResults() override { return memory_->chunkResults(); }
  void saveChunk(const ChunkResult& result) override {
    memory_->saveChunk(result);
    if (stopAfterChunk == ++chunks_) stop_.request_stop();
  }

 private:
  std::shared_ptr<InMemoryJobStore> memory_;
  StopSource stop_;
  int chunks_ = 0;
};

// The call of the end-to-end test: two system speakers, the owner on the
// microphone, per-speaker gains on the system track.
struct Call : ScriptedRecording {
  Call()
      : ScriptedRecording({RecordingTrackRole::microphone, RecordingTrackRole::system}, oneMinute,
                          RecordingMode::session) {
    request.sessionType = SessionType::couple;
    detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}, {12, 20}, {40, 50}});
    detector->probabilities["working.microphone.caf"] = speechFrames(oneMinute, {{25, 35}});
    separator->diarization.turns = {{SpeakerID{0}, {at(1), at(9)}}, {SpeakerID{1}, {at(12), at(20)}},
                                    {SpeakerID{0}, {at(40), at(50)}}};
    separator->diarization.exclusiveTurns = separator->diarization.turns;
    separator->diarization.speakerCount = 2;
    conditioning->liftsSpeakers = true;
  }

  // How often each piece of work was done.
  std::vector<std::size_t> work() const {
    return {static_cast<std::size_t>(triage->measured), conditioning->calls.size(), detector->calls.size(),
            separator->hints.size(), recognizer->options.size()};
  }
};

struct Interruption {
  int afterSave;
  JobStage storedStage;
  JobEvent firstEventOnResume;
};

class InterruptedCallTest : public ::testing::TestWithParam<Interruption> {};

// The saves of a call: triage system (recorded), microphone (triaged);
// conditioning system (triaged), microphone (conditioned); detection system
// (conditioned), microphone (speechDetected); separation of system: its
// rewrite with gains (conditioned), then itself (speechDetected);
// separation of microphone (separated); planning system (separated),
// microphone (planned); the merge (readyForReview).
INSTANTIATE_TEST_SUITE_P(
    EverySave, InterruptedCallTest,
    ::testing::Values(Interruption{1, JobStage::recorded, JobEvent::stageStarted(JobStage::triaged)},
                      Interruption{2, JobStage::triaged, JobEvent::stageStarted(JobStage::conditioned)},
                      Interruption{3, JobStage::triaged, JobEvent::stageStarted(JobStage::conditioned)},
                      Interruption{4, JobStage::conditioned, JobEvent::stageStarted(JobStage::speechDetected)},
                      Interruption{5, JobStage::conditioned, JobEvent::stageStarted(JobStage::speechDetected)},
                      Interruption{6, JobStage::speechDetected, JobEvent::stageStarted(JobStage::separated)},
                      // The stop comes inside the separation of system, which still ends with its own save.
                      Interruption{7, JobStage::speechDetected, JobEvent::stageStarted(JobStage::separated)},
                      Interruption{8, JobStage::speechDetected, JobEvent::stageStarted(JobStage::separated)},
                      Interruption{9, JobStage::separated, JobEvent::stageStarted(JobStage::planned)},
                      Interruption{10, JobStage::separated, JobEvent::stageStarted(JobStage::planned)},
                      Interruption{11, JobStage::planned, JobEvent::stageStarted(JobStage::recognizing)},
                      Interruption{12, JobStage::readyForReview, JobEvent::finished()}));

TEST_P(InterruptedCallTest, ResumingDoesOnlyWhatIsMissing) {
  Call uninterrupted;
  MachineTranscript expected;
  uninterrupted.run(&expected);

  Call call;
  StopSource stop;
  auto interrupting = std::make_shared<InterruptingStore>(call.memory, stop);
  interrupting->stopAfterSave = GetParam().afterSave;
  call.store = interrupting;
  MachineTranscript transcript;
  std::vector<JobEvent> firstRun;
  {
    auto job = call.job();
    if (GetParam().storedStage == JobStage::readyForReview) {
      transcript = job->run(stop.get_token());
    } else {
      EXPECT_THROW(job->run(stop.get_token()), CancellationError);
    }
    firstRun = drained(*job);
  }
  EXPECT_EQ(call.memory->stage(), GetParam().storedStage);
  if (GetParam().storedStage != JobStage::readyForReview) {
    EXPECT_NE(firstRun.back(), JobEvent::finished());
  }

  call.store = call.memory;
  const auto resumed = call.run(&transcript);
  ASSERT_FALSE(resumed.empty());
  EXPECT_EQ(stageStarts(resumed).front(), GetParam().firstEventOnResume);
  EXPECT_EQ(describe(transcript), describe(expected));
  EXPECT_EQ(call.work(), uninterrupted.work());
}

TEST(ResumeTest, RecognitionGoesOnAtTheFirstChunkWithoutAResult) {
  // 30 stretches of 2 s speech, 6 s apart: one chunk each.
  constexpr Ticks length = 240 * 48000;
  std::vector<std::pair<double, double>> speech;
  for (int i = 0; i < 30; ++i) speech.push_back({8.0 * i + 1, 8.0 * i + 3});
  ScriptedRecording recording({RecordingTrackRole::microphone}, length, RecordingMode::conversation);
  recording.request.declaredParticipants = 1;
  recording.request.chainsPreviousText = true;
  recording.detector->probabilities["working.caf"] = speechFrames(length, speech);
  recording.recognizer->failAtCall = 13;
  EXPECT_THROW(recording.run(), ScriptedFailure);
  ASSERT_EQ(recording.memory->stored().plan->chunks.size(), 30u);
  EXPECT_EQ(recording.memory->results().size(), 12u);

  // A relaunch empties the scratch folder.
  std::filesystem::remove_all(recording.workingCopy().parent_path());
  recording.recognizer->failAtCall.reset();
  const auto events = recording.run();

  EXPECT_THAT(stageStarts(events),
              ElementsAre(JobEvent::stageStarted(JobStage::conditioned),
                          JobEvent::stageStarted(JobStage::recognizing), JobEvent::stageStarted(JobStage::merged),
                          JobEvent::finished()));
  std::vector<JobEvent> chunks;
  for (const auto& event : events)
    if (std::holds_alternative<JobEvent::ChunkFinished>(event.value)) chunks.push_back(event);
  ASSERT_EQ(chunks.size(), 18u);
  EXPECT_EQ(chunks.front(), JobEvent::chunkFinished(13, 30));
  EXPECT_EQ(chunks.back(), JobEvent::chunkFinished(30, 30));
  EXPECT_EQ(recording.recognizer->options.size(), 12u + 18u);
  EXPECT_EQ(recording.recognizer->prepared, 2);
  // Chunk 12's prompt is chained from chunk 11, recognised in the first run.
  EXPECT_EQ(recording.recognizer->options[12].initialPrompt, "w12");
  EXPECT_EQ(recording.memory->results().size(), 30u);
}

TEST(ResumeTest, StopAfterTheFirstTrackOfACallKeepsIt) {
  Call call;
  StopSource stop;
  call.conditioning->whileConditioning = [&] { stop.request_stop(); };
  auto job = call.job();
  EXPECT_THROW(job->run(stop.get_token()), CancellationError);
  const auto events = drained(*job);
  // The conditioning pass under way ends and is saved; the next check stops.
  EXPECT_EQ(call.conditioning->calls.size(), 1u);
  EXPECT_EQ(call.memory->stage(), JobStage::triaged);
  EXPECT_TRUE(call.memory->stored().conditioning.has_value());
  EXPECT_FALSE(call.memory->stored().track(RecordingTrackRole::microphone).conditioning.has_value());
  EXPECT_NE(events.back(), JobEvent::finished());
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
