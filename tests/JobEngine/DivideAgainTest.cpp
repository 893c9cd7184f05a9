#include "JobFixture.hpp"

#include <gmock/gmock.h>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Ticks oneMinute = 60 * 48000;

Ticks at(double seconds) { return Timeline::ticksFromSeconds(seconds); }
SpeakerTurn turn(std::int64_t speaker, double from, double to) { return {SpeakerID{speaker}, {at(from), at(to)}}; }

Diarization diarizationOf(std::vector<SpeakerTurn> turns, std::int64_t count) {
  Diarization diarization;
  diarization.turns = turns;
  diarization.exclusiveTurns = turns;
  diarization.speakerCount = count;
  for (std::int64_t s = 0; s < count; ++s) diarization.embeddings[SpeakerID{s}] = {static_cast<float>(s)};
  return diarization;
}

struct FinishedRecording : ScriptedRecording {
  MachineTranscript first;

  explicit FinishedRecording(std::vector<RecordingTrackRole> roles)
      : ScriptedRecording(roles, oneMinute, RecordingMode::meeting) {
    request.declaredParticipants = 3;
    detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}, {12, 20}, {40, 50}});
    detector->probabilities["working.microphone.caf"] = speechFrames(oneMinute, {{25, 35}});
    separator->diarization = diarizationOf({turn(0, 1, 20), turn(1, 40, 50)}, 2);
    run(&first);
    recognizer->model = "another-model";
  }

  MachineTranscript divide(std::int64_t count, const std::set<Uuid>& keeping, std::vector<JobEvent>* events) {
    auto made = job();
    auto transcript = made->divideAgain(count, keeping);
    *events = drained(*made);
    return transcript;
  }
};

TEST(DivideAgainTest, NewCountIsSeparatedAndMergedWithoutRecognisingAgainKeepingChosenSegments) {
  FinishedRecording recording({RecordingTrackRole::microphone});
  const auto recognised = recording.recognizer->options.size();
  const auto segments = recording.first.segments();
  ASSERT_GE(segments.size(), 2u);
  const auto kept = segments.front();
  recording.separator->diarization = diarizationOf({turn(0, 1, 9), turn(1, 12, 20), turn(2, 40, 50)}, 3);

  std::vector<JobEvent> events;
  const auto transcript = recording.divide(3, {kept.id, Uuid::random()}, &events);

  EXPECT_THAT(stageStarts(events), ElementsAre(JobEvent::stageStarted(JobStage::separated),
                                               JobEvent::stageStarted(JobStage::merged), JobEvent::finished()));
  EXPECT_EQ(recording.separator->hints.back(), SpeakerCountHint::exactly(3));
  EXPECT_EQ(recording.recognizer->options.size(), recognised);
  EXPECT_EQ(transcript.modelID, "scripted-model");
  const auto stored = recording.memory->stored();
  EXPECT_EQ(recording.memory->stage(), JobStage::readyForReview);
  EXPECT_EQ(stored.transcript, transcript);
  EXPECT_THAT(stored.diarization->embeddings, IsEmpty());
  EXPECT_EQ(stored.diarization->speakerCount, 3);
  EXPECT_EQ(stored.roles->size(), 3u);
  EXPECT_EQ(stored.triage->speakerLevels.size(), 3u);

  std::vector<TranscriptSegment> withKeptId;
  for (const auto& segment : transcript.segments())
    if (segment.id == kept.id) withKeptId.push_back(segment);
  ASSERT_EQ(withKeptId.size(), 1u);
  EXPECT_EQ(withKeptId.front().words, kept.words);
  EXPECT_EQ(withKeptId.front().range, kept.range);
}

TEST(DivideAgainTest, OneSpeakerNeedsNoSeparator) {
  FinishedRecording recording({RecordingTrackRole::microphone});
  recording.withSeparator = false;
  std::vector<JobEvent> events;
  const auto transcript = recording.divide(1, {}, &events);

  const auto stored = recording.memory->stored();
  EXPECT_EQ(stored.diarization->speakerCount, 1);
  EXPECT_EQ(stored.diarization->turns.size(), stored.permissiveSpeech->size());
  for (const auto& segment : transcript.segments()) EXPECT_EQ(segment.speaker, SpeakerID{0});
  EXPECT_EQ(stored.roles, (std::map<SpeakerID, SpeakerRole>{{SpeakerID{0}, SpeakerRole::participant}}));
}

TEST(DivideAgainTest, CallDividesTheSystemTrackAndRewritesAMissingMicrophoneCopy) {
  FinishedRecording recording({RecordingTrackRole::microphone, RecordingTrackRole::system});
  const auto microphoneBefore = recording.memory->stored().microphone;
  std::filesystem::remove(recording.workingCopy("working.microphone.caf"));
  recording.separator->diarization = diarizationOf({turn(0, 1, 9), turn(1, 12, 20), turn(2, 40, 50)}, 3);

  std::vector<JobEvent> events;
  const auto transcript = recording.divide(3, {}, &events);

  EXPECT_THAT(stageStarts(events),
              ElementsAre(JobEvent::stageStarted(JobStage::conditioned), JobEvent::stageStarted(JobStage::separated),
                          JobEvent::stageStarted(JobStage::merged), JobEvent::finished()));
  EXPECT_EQ(recording.conditioning->calls.back().fileName, "working.microphone.caf");
  EXPECT_EQ(recording.conditioning->calls.back().plan, *microphoneBefore->conditioning);
  const auto stored = recording.memory->stored();
  EXPECT_EQ(stored.microphone, microphoneBefore);
  EXPECT_EQ(stored.roles->at(SpeakerID{3}), SpeakerRole::owner);
  bool ownerSpeaks = false;
  for (const auto& segment : transcript.segments())
    ownerSpeaks |= segment.track == RecordingTrackRole::microphone && segment.speaker == SpeakerID{3};
  EXPECT_TRUE(ownerSpeaks);
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
