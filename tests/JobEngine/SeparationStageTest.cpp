#include "JobEngine/MergeStage.hpp"
#include "JobEngine/SeparationStage.hpp"
#include "JobFixture.hpp"
#include "Merge/TranscriptMerger.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::IsEmpty;

constexpr Ticks oneMinute = 60 * 48000;
constexpr auto mic = RecordingTrackRole::microphone;
constexpr auto sys = RecordingTrackRole::system;

Ticks at(double seconds) { return Timeline::ticksFromSeconds(seconds); }
SpeakerTurn turn(std::int64_t speaker, double from, double to) { return {SpeakerID{speaker}, {at(from), at(to)}}; }

struct Separation {
  const char* name;
  std::vector<RecordingTrackRole> tracks;
  RecordingMode mode;
  std::optional<SessionType> sessionType;
  std::optional<std::int64_t> declared;
  std::size_t separations;
  int ownerLookups;
  std::map<SpeakerID, SpeakerRole> roles;
};

TEST(SeparationStageTest, ModesDecideSeparationOwnerAndRoles) {
  using R = SpeakerRole;
  const Separation cases[] = {
      {"session of one track", {mic}, RecordingMode::session, SessionType::individual, std::nullopt, 1, 1,
       {{SpeakerID{0}, R::participant}, {SpeakerID{1}, R::participant}, {SpeakerID{2}, R::owner}}},
      {"meeting", {mic}, RecordingMode::meeting, std::nullopt, 4, 1, 0,
       {{SpeakerID{0}, R::participant}, {SpeakerID{1}, R::participant}, {SpeakerID{2}, R::participant}}},
      {"lecture", {mic}, RecordingMode::lecture, std::nullopt, std::nullopt, 1, 0,
       {{SpeakerID{0}, R::lecturer}, {SpeakerID{1}, R::audience}}},
      {"conversation of one", {mic}, RecordingMode::conversation, std::nullopt, 1, 0, 0,
       {{SpeakerID{0}, R::participant}}},
      {"call with one far speaker", {mic, sys}, RecordingMode::session, SessionType::individual, std::nullopt, 0, 0,
       {{SpeakerID{0}, R::participant}, {SpeakerID{1}, R::owner}}},
      {"call with a couple", {mic, sys}, RecordingMode::session, SessionType::couple, std::nullopt, 1, 0,
       {{SpeakerID{0}, R::participant}, {SpeakerID{1}, R::participant}, {SpeakerID{2}, R::participant},
        {SpeakerID{3}, R::owner}}},
  };
  for (const auto& c : cases) {
    ScriptedRecording recording(c.tracks, oneMinute, c.mode);
    recording.request.sessionType = c.sessionType;
    recording.request.declaredParticipants = c.declared;
    recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 30}, {40, 50}});
    auto& diarization = recording.separator->diarization;
    diarization.turns = {turn(0, 1, 20), turn(1, 20, 25), turn(2, 25, 30), turn(0, 40, 50)};
    diarization.exclusiveTurns = diarization.turns;
    diarization.speakerCount = 3;
    diarization.embeddings = {{SpeakerID{2}, {1.0f}}};
    int lookups = 0;
    recording.findOwner = [&](const Diarization& d) -> std::optional<SpeakerID> {
      ++lookups;
      return d.embeddings.empty() ? std::nullopt : std::optional(SpeakerID{2});
    };
    recording.run();

    const auto stored = recording.memory->stored();
    EXPECT_EQ(recording.separator->hints.size(), c.separations) << c.name;
    EXPECT_EQ(lookups, c.ownerLookups) << c.name;
    EXPECT_EQ(stored.roles, c.roles) << c.name;
    EXPECT_THAT(stored.diarization->embeddings, IsEmpty()) << c.name;
  }
}

TEST(SeparationStageTest, NoSeparatorLeavesTheTrackWithoutSpeakers) {
  ScriptedRecording recording({mic}, oneMinute, RecordingMode::meeting);
  recording.withSeparator = false;
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}});
  MachineTranscript transcript;
  recording.run(&transcript);
  EXPECT_EQ(recording.memory->stored().diarization, Diarization::empty());
  EXPECT_EQ(recording.memory->stored().roles, (std::map<SpeakerID, SpeakerRole>{}));
  EXPECT_FALSE(transcript.segments().empty());
}

TEST(SeparationStageTest, LectureNeverGetsPerSpeakerGains) {
  ScriptedRecording recording({mic}, oneMinute, RecordingMode::lecture);
  recording.conditioning->liftsSpeakers = true;
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 30}});
  recording.separator->diarization.turns = {turn(0, 1, 20), turn(1, 20, 30)};
  recording.separator->diarization.exclusiveTurns = recording.separator->diarization.turns;
  recording.separator->diarization.speakerCount = 2;
  recording.run();
  EXPECT_THAT(recording.memory->stored().conditioning->speakerGainDB, IsEmpty());
  EXPECT_EQ(recording.conditioning->calls.size(), 1u);
  // The voice check is skipped for two groups.
  EXPECT_EQ(recording.separator->voiceprintCalls, 0);
}

TEST(SeparationStageTest, WithoutExclusiveTurnsNoLevelsAreMeasuredAndNothingIsWrittenAgain) {
  ScriptedRecording recording({mic}, oneMinute, RecordingMode::meeting);
  recording.conditioning->liftsSpeakers = true;
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 30}});
  recording.separator->diarization.turns = {turn(0, 1, 20), turn(1, 10, 30)};
  recording.separator->diarization.speakerCount = 2;
  recording.run();
  EXPECT_EQ(recording.triage->leveled, 0);
  EXPECT_THAT(recording.memory->stored().triage->speakerLevels, IsEmpty());
  EXPECT_EQ(recording.conditioning->calls.size(), 1u);
}

TEST(SeparationStageTest, RefinedPermissiveSpeechHoldsTheConfirmedTurns) {
  ScriptedRecording recording({mic}, oneMinute, RecordingMode::meeting);
  recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}});
  recording.separator->diarization.turns = {turn(0, 8, 12)};
  recording.separator->diarization.exclusiveTurns = recording.separator->diarization.turns;
  recording.separator->diarization.speakerCount = 1;
  recording.run();
  const auto permissive = *recording.memory->stored().permissiveSpeech;
  ASSERT_EQ(permissive.size(), 1u);
  EXPECT_EQ(permissive[0].range.end, at(12));
  EXPECT_EQ(permissive[0].probability, 1.0f);
}

TEST(SeparationStageTest, NextSpeakerIdFollowsTheTurnsOrTheCount) {
  Diarization diarization;
  EXPECT_EQ(SeparationStage::nextSpeakerID(diarization), SpeakerID{0});
  diarization.turns = {turn(4, 0, 1)};
  diarization.exclusiveTurns = {turn(1, 0, 1)};
  EXPECT_EQ(SeparationStage::nextSpeakerID(diarization), SpeakerID{5});
  diarization.speakerCount = 7;
  EXPECT_EQ(SeparationStage::nextSpeakerID(diarization), SpeakerID{7});
}

TEST(MergeStageTest, WeakSpeakersAreBelowFifteenDecibels) {
  TriageReport report;
  report.speakerLevels = {{SpeakerID{0}, -20, 15.0, 0.5}, {SpeakerID{1}, -20, 14.99, 0.3},
                          {SpeakerID{2}, -20, NAN, 0.2}};
  EXPECT_EQ(MergeStage::weakSpeakers(report), std::set<SpeakerID>{SpeakerID{1}});
  EXPECT_THAT(MergeStage::weakSpeakers(std::nullopt), IsEmpty());
}

TEST(MergeStageTest, WeakMicrophoneMakesTheOwnerOfACallWeak) {
  for (const double microphoneSNR : {30.0, 10.0}) {
    ScriptedRecording recording({mic, sys}, oneMinute, RecordingMode::meeting);
    recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 9}, {12, 20}});
    recording.detector->probabilities["working.microphone.caf"] = speechFrames(oneMinute, {{30, 40}});
    recording.separator->diarization.turns = {turn(1, 1, 9), turn(2, 12, 20)};
    recording.separator->diarization.exclusiveTurns = recording.separator->diarization.turns;
    recording.separator->diarization.speakerCount = 3;
    // The microphone's one speaker is 0; the far side has no speaker 0.
    recording.triage->signalToNoise[SpeakerID{0}] = microphoneSNR;
    MachineTranscript transcript;
    recording.run(&transcript);

    std::size_t ownerSegments = 0;
    for (const auto& segment : transcript.segments()) {
      if (segment.track != mic) continue;
      ++ownerSegments;
      EXPECT_EQ(segment.speaker, SpeakerID{3});
      EXPECT_EQ(segment.flags.contains(SegmentFlag::weakSignal), microphoneSNR < 15) << microphoneSNR;
    }
    EXPECT_GT(ownerSegments, 0u);
  }
}

TEST(MergeStageTest, AdjacentPausesJoin) {
  const auto pause = [](Ticks start, Ticks end) { return TranscriptItem{SkippedSilence{start, end}}; };
  TranscriptSegment segment;
  const std::vector<TranscriptItem> items{pause(0, 100), pause(50, 80), {segment}, pause(200, 300), pause(300, 400)};
  EXPECT_EQ(MergeStage::mergingAdjacentPauses(items),
            (std::vector<TranscriptItem>{pause(0, 100), {segment}, pause(200, 400)}));
}

TEST(MergeStageTest, VoiceCheckUsesTheAskedRangesOrNothing) {
  for (const bool drops : {false, true}) {
    ScriptedRecording recording({mic}, oneMinute, RecordingMode::meeting);
    recording.detector->probabilities["working.caf"] = speechFrames(oneMinute, {{1, 30}});
    recording.separator->diarization.turns = {turn(0, 1, 10), turn(1, 10, 20), turn(0, 20, 30)};
    recording.separator->diarization.exclusiveTurns = recording.separator->diarization.turns;
    recording.separator->diarization.speakerCount = 2;
    recording.separator->dropsOneVoiceprint = drops;
    recording.run();

    JobContext job(recording.request, {recording.detector, recording.separator, recording.recognizer, {}},
                   {recording.triage, recording.conditioning}, recording.store, recording.gate);
    Merge::MergeInput input;
    input.plan = *recording.memory->stored().plan;
    input.results = recording.memory->chunkResults();
    input.diarization = recording.separator->diarization;
    const auto ranges = Merge::TranscriptMerger::voiceCheckRanges(input);
    ASSERT_FALSE(ranges.empty());
    const auto prints = MergeStage::voiceprints(job, input, job.tracks.front());
    if (drops) {
      EXPECT_THAT(prints, IsEmpty());
    } else {
      ASSERT_EQ(prints.size(), ranges.size());
      for (std::size_t i = 0; i < ranges.size(); ++i) EXPECT_EQ(prints[i].range, ranges[i]);
    }
  }
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
