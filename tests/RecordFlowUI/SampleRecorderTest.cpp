#include "RecordFlowUI/Quick/SampleRecorder.hpp"
#include "RecordFlowUI/RecordFlowSamples.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace tolva;
using namespace tolva::RecordFlowUI;
using RecordingControl::RecordingHold;
using TolvaCore::RecordingMode;
using namespace std::chrono_literals;

namespace {

struct Fixture {
  ScreenRuntime::ManualScreenClock clock;
  double wallSeconds = 1000;
  SampleRecorder::WallNow now = [this] { return TolvaCore::Date{wallSeconds}; };
  void advance(std::chrono::milliseconds step) {
    wallSeconds += std::chrono::duration<double>(step).count();
    clock.advance(step);
  }
};

SampleRecorder::Values resting(double elapsed, float levelDB) {
  SampleRecorder::Values values;
  values.elapsedSeconds = elapsed;
  values.levelDB = levelDB;
  return values;
}

}  // namespace

TEST(SampleRecorderTest, ClockAdvancesByTenthsAndLevelWaversNearRest) {
  Fixture f;
  SampleRecorder recorder(resting(0, -21), true, f.clock, f.now);
  for (int i = 0; i < 300; ++i) {
    f.advance(100ms);
    EXPECT_GE(recorder.levelDB(), -32);
    EXPECT_LE(recorder.levelDB(), -10);
  }
  EXPECT_NEAR(recorder.elapsedSeconds(), 30, 1e-9);
}

TEST(SampleRecorderTest, PauseAndResumeRecordTheGapAtTheHeldPosition) {
  Fixture f;
  SampleRecorder recorder(resting(10, -30), true, f.clock, f.now);
  f.advance(1000ms);
  recorder.pause();
  const auto since = recorder.heldSince();
  f.advance(5000ms);
  recorder.pause();  // twice: the first start stays
  EXPECT_EQ(recorder.heldSince(), since);
  f.advance(7000ms);
  EXPECT_NEAR(recorder.elapsedSeconds(), 11, 1e-9);  // time stands still while held
  recorder.resume();
  ASSERT_EQ(recorder.pauses().size(), 1u);
  EXPECT_NEAR(recorder.pauses()[0].startSeconds, 11, 1e-9);
  EXPECT_DOUBLE_EQ(recorder.pauses()[0].lengthSeconds, 12);
  EXPECT_EQ(recorder.hold(), RecordingHold::none());
  EXPECT_EQ(recorder.heldSince(), std::nullopt);

  recorder.resume();  // not held: nothing
  EXPECT_EQ(recorder.pauses().size(), 1u);
}

TEST(SampleRecorderTest, InterruptedWithoutStartResumesWithoutAGap) {
  Fixture f;
  auto values = resting(5, -30);
  values.startsInterrupted = true;
  SampleRecorder recorder(values, false, f.clock, f.now);
  EXPECT_EQ(recorder.hold(), RecordingHold::interrupted(false, true));
  recorder.resume();
  EXPECT_EQ(recorder.hold(), RecordingHold::none());
  EXPECT_TRUE(recorder.pauses().empty());
}

TEST(SampleRecorderTest, MarkersTakeTheCurrentTick) {
  Fixture f;
  SampleRecorder atZero(resting(0, -30), false, f.clock, f.now);
  atZero.addMarker(TolvaCore::Marker::Kind::moment);
  EXPECT_EQ(atZero.markers().at(0).tick, 0);
  SampleRecorder later(resting(10.25, -30), false, f.clock, f.now);
  later.addMarker(TolvaCore::Marker::Kind::chapter);
  EXPECT_EQ(later.markers().at(0).tick, 492'000);
  EXPECT_EQ(later.markers().at(0).kind, TolvaCore::Marker::Kind::chapter);
}

TEST(SampleRecorderTest, FinishStopsTheClockAndEndsAfterFourTenths) {
  Fixture f;
  SampleRecorder recorder(resting(0, -30), true, f.clock, f.now);
  f.advance(500ms);
  int done = 0;
  recorder.finish([&] { ++done; });
  f.advance(300ms);
  EXPECT_FALSE(recorder.isFinished());
  f.advance(100ms);
  EXPECT_TRUE(recorder.isFinished());
  EXPECT_EQ(done, 1);
  const double stopped = recorder.elapsedSeconds();
  f.advance(2000ms);
  EXPECT_DOUBLE_EQ(recorder.elapsedSeconds(), stopped);
}

TEST(SampleRecorderTest, StillRecorderKeepsItsValues) {
  Fixture f;
  SampleRecorder recorder(resting(42, -25), false, f.clock, f.now);
  f.advance(3000ms);
  EXPECT_DOUBLE_EQ(recorder.elapsedSeconds(), 42);
  EXPECT_FLOAT_EQ(recorder.levelDB(), -25);
}

TEST(RecordFlowSamplesTest, PerModeValuesAndFreshIdentifiers) {
  const RecordFlowSamples samples{TolvaCore::Date{0}};
  EXPECT_EQ(samples.context(RecordingMode::session).folderName, "N. S.");
  EXPECT_EQ(samples.context(RecordingMode::meeting).folderName, samples.context(RecordingMode::conversation).folderName);
  EXPECT_EQ(samples.context(RecordingMode::lecture).folderName, "Clinical seminar, year 2");
  const auto lecture = samples.recording(RecordingMode::lecture);
  EXPECT_DOUBLE_EQ(lecture.elapsedSeconds, 4356);
  ASSERT_EQ(lecture.markers.size(), 3u);
  EXPECT_EQ(lecture.markers[1].kind, TolvaCore::Marker::Kind::audienceQuestion);
  EXPECT_EQ(lecture.markers[2].tick, 150'240'000);

  const auto a = samples.meetingSetup();
  auto b = samples.meetingSetup();
  EXPECT_NE(a.folder->id, b.folder->id);
  b.folder->id = a.folder->id;
  EXPECT_EQ(a, b);
  EXPECT_EQ(samples.conversationSetup().speakers, Modes::SpeakerCount::known(3));

  const auto patients = samples.patientFolderScreen();
  ASSERT_EQ(patients.sessions.size(), 4u);
  EXPECT_EQ(patients.transcriptRetentionYears, 7);
  EXPECT_DOUBLE_EQ(patients.sessions[1].date.secondsSinceReferenceDate, -7 * 86400.0);
  EXPECT_EQ(samples.generalFolderScreen().sessions[3].isImported, true);
}
