#include "JobFixture.hpp"

#include <gmock/gmock.h>

#include <future>

namespace tolva::JobEngine::Testing {
namespace {

constexpr Ticks length = 120 * 48000;

// Two minutes of one speaker in 8 stretches, one chunk each.
struct Monologue : ScriptedRecording {
  std::shared_ptr<ScriptedGate> scriptedGate = std::make_shared<ScriptedGate>();

  Monologue() : ScriptedRecording({RecordingTrackRole::microphone}, length, RecordingMode::conversation) {
    request.declaredParticipants = 1;
    std::vector<std::pair<double, double>> speech;
    for (int i = 0; i < 8; ++i) speech.push_back({14.0 * i + 1, 14.0 * i + 4});
    detector->probabilities["working.caf"] = speechFrames(length, speech);
    gate = scriptedGate;
  }
};

TEST(GateTest, HeldGatePausesTheJobBetweenTwoChunksUntilReleased) {
  Monologue recording;
  recording.scriptedGate->holdAtWait(3);
  auto job = recording.job();
  auto running = std::async(std::launch::async, [&] { return job->run(); });

  EXPECT_EQ(recording.scriptedGate->awaitWaiting(), 3);
  EXPECT_EQ(recording.memory->results().size(), 2u);
  EXPECT_EQ(recording.recognizer->options.size(), 2u);
  recording.scriptedGate->release();

  running.get();
  const auto chunks = recording.memory->stored().plan->chunks.size();
  EXPECT_EQ(recording.memory->results().size(), chunks);
  EXPECT_EQ(recording.scriptedGate->waits(), static_cast<int>(chunks));
  EXPECT_EQ(drained(*job).back(), JobEvent::finished());
}

TEST(GateTest, CancellingAtAHeldGateStopsWithTheSavedChunksKept) {
  Monologue recording;
  recording.scriptedGate->holdAtWait(4);
  StopSource stop;
  auto job = recording.job();
  auto running = std::async(std::launch::async, [&] { return job->run(stop.get_token()); });
  recording.scriptedGate->awaitWaiting();
  stop.request_stop();

  EXPECT_THROW(running.get(), CancellationError);
  EXPECT_EQ(recording.memory->results().size(), 3u);
  EXPECT_NE(drained(*job).back(), JobEvent::finished());
}

TEST(GateTest, GateErrorStopsTheJobUnchanged) {
  struct FailingGate final : JobGate {
    void waitUntilOpen(const StopToken&) override { throw ScriptedFailure(); }
  };
  Monologue recording;
  recording.gate = std::make_shared<FailingGate>();
  EXPECT_THROW(recording.run(), ScriptedFailure);
  EXPECT_TRUE(recording.memory->results().empty());
  EXPECT_EQ(recording.memory->stage(), JobStage::planned);
}

// Where a stop requested before the run is noticed.
TEST(CancellationTest, StopBeforeTheRunEndsItBeforeTheFirstTriage) {
  Monologue recording;
  StopSource stop;
  stop.request_stop();
  auto job = recording.job();
  EXPECT_THROW(job->run(stop.get_token()), CancellationError);
  EXPECT_TRUE(drained(*job).empty());
  EXPECT_EQ(recording.triage->measured, 0);
}

TEST(CancellationTest, StopDuringRecognitionEndsBeforeTheNextChunk) {
  Monologue recording;
  StopSource stop;
  recording.recognizer->afterCall = [&](int call) {
    if (call == 5) stop.request_stop();
  };
  auto job = recording.job();
  EXPECT_THROW(job->run(stop.get_token()), CancellationError);
  // The chunk under way is finished and saved.
  EXPECT_EQ(recording.memory->results().size(), 5u);
  const auto events = drained(*job);
  EXPECT_EQ(events.back(), JobEvent::chunkFinished(5, 8));
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
