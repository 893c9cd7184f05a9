#include "JobEngine/JobError.hpp"
#include "JobFixture.hpp"

#include <gmock/gmock.h>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::IsEmpty;

constexpr Ticks oneMinute = 60 * 48000;

// A store that fails the test when it is used at all.
struct UntouchableStore final : JobStore {
  JobArtifacts loadArtifacts() override { throw ScriptedFailure(); }
  void save(const JobArtifacts&, JobStage) override { throw ScriptedFailure(); }
  std::vector<ChunkResult> chunkResults() override { throw ScriptedFailure(); }
  void saveChunk(const ChunkResult&) override { throw ScriptedFailure(); }
};

JobError::Case caseOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const JobError& error) {
    return error.kind();
  }
  throw std::logic_error("no JobError");
}

TEST(JobErrorTest, EmptyRecordingFailsBeforeTheStore) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, 0, RecordingMode::meeting);
  recording.store = std::make_shared<UntouchableStore>();
  auto job = recording.job();
  EXPECT_EQ(caseOf([&] { job->run(); }), JobError::Case::emptyRecording);
  EXPECT_THAT(drained(*job), IsEmpty());
}

TEST(JobErrorTest, CallWithoutOneTrackSoundFailsBeforeTheStore) {
  ScriptedRecording recording({RecordingTrackRole::microphone, RecordingTrackRole::system}, oneMinute,
                              RecordingMode::meeting);
  recording.request.trackMasters.erase(RecordingTrackRole::microphone);
  recording.store = std::make_shared<UntouchableStore>();
  auto job = recording.job();
  EXPECT_EQ(caseOf([&] { job->run(); }), JobError::Case::trackAudioMissing);
  EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(2, {}); }), JobError::Case::trackAudioMissing);
}

TEST(JobErrorTest, StageWithoutItsWorkingCopyFails) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, oneMinute, RecordingMode::meeting);
  recording.conditioning->writesFile = false;
  auto job = recording.job();
  EXPECT_EQ(caseOf([&] { job->run(); }), JobError::Case::workingCopyMissing);
  EXPECT_EQ(recording.memory->stage(), JobStage::conditioned);
  EXPECT_THAT(recording.detector->calls, IsEmpty());
}

TEST(JobErrorTest, DividingAgainNeedsAFinishedJobAPlanACountAndASeparator) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, oneMinute, RecordingMode::meeting);
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}});
  EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(2, {}); }), JobError::Case::cannotDivideAgain);

  recording.run();
  const auto finished = recording.memory->stored();
  for (auto count : {0, -1})
    EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(count, {}); }), JobError::Case::cannotDivideAgain);
  auto withoutPlan = finished;
  withoutPlan.plan.reset();
  recording.memory->save(withoutPlan, JobStage::readyForReview);
  EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(2, {}); }), JobError::Case::cannotDivideAgain);

  recording.memory->save(finished, JobStage::readyForReview);
  recording.withSeparator = false;
  EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(2, {}); }), JobError::Case::cannotDivideAgain);
  EXPECT_EQ(recording.memory->stored(), finished);
}

TEST(JobErrorTest, DividingAgainWithoutAWorkingCopyOrItsPlan) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, oneMinute, RecordingMode::meeting);
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}});
  recording.run();
  auto artifacts = recording.memory->stored();
  artifacts.conditioning.reset();
  recording.memory->save(artifacts, JobStage::readyForReview);
  std::filesystem::remove(recording.workingCopy());
  EXPECT_EQ(caseOf([&] { recording.job()->divideAgain(2, {}); }), JobError::Case::workingCopyMissing);
}

TEST(JobErrorTest, ErrorsOfServicesAndEnginesPassUnchanged) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, oneMinute, RecordingMode::meeting);
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}});
  recording.recognizer->failAtCall = 1;
  auto job = recording.job();
  EXPECT_THROW(job->run(), ScriptedFailure);
  EXPECT_NE(drained(*job).back(), JobEvent::finished());
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
