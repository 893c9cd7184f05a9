#include "ControllerFixture.hpp"

#include <QSignalSpy>

namespace tolva::RecordingControl::Testing {
namespace {

using Capture::RecorderError;
using ErrorSource = AppServices::DiagnosticEvent::ErrorSource;

TEST_F(ControllerTest, ARecordingRunsFromStartToFinishAwakeAndLeavesItsManifest) {
  recorder->setManifest(manifestWith(2));
  controller->start();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::starting));
  startRecording();
  EXPECT_EQ(controller->outsideRevision(), 1);
  EXPECT_EQ(outsideChanges, 1);
  EXPECT_EQ(keepAwake.heldCount(), 1);

  send({elapsed(3), {Event::Level{-20, -10, Capture::LevelState::tooQuiet}}});
  EXPECT_EQ(controller->elapsedSeconds(), 3.0);
  EXPECT_EQ(controller->levelDB(), -20.0f);
  EXPECT_EQ(controller->levelState(), RecordingLevelState::tooQuiet);
  EXPECT_TRUE(controller->hasAudio());
  EXPECT_EQ(controller->clockStart(), TolvaCore::Date{4997});
  // Level and time change no outside presentation.
  EXPECT_EQ(outsideChanges, 1);

  recorder->setMarkerTick(144'000);
  controller->addMarker(TolvaCore::Marker::Kind::moment);
  settleCalls();
  ASSERT_EQ(controller->markers().size(), 1u);
  EXPECT_EQ(controller->markers()[0].tick, 144'000);

  finishRecording();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::finished));
  EXPECT_EQ(controller->manifest(), manifestWith(2));
  EXPECT_EQ(keepAwake.heldCount(), 0);
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::recordingStarted, Kind::recordingEnded}));
  EXPECT_EQ(last(Kind::recordingEnded).count, 2);
  EXPECT_EQ(last(Kind::recordingEnded).state, 0);
  EXPECT_EQ(last(Kind::recordingEnded).seconds, 3.0);

  // Nothing changes once finished.
  controller->start();
  controller->pause();
  recorder->queue.yield(failed(RecorderError::stalled()));
  processEventsFor(20);
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::finished));
  EXPECT_EQ(recorder->starts, 1);
  EXPECT_EQ(recorder->pauses, 0);
  controller->finish();
  settleCalls();
  EXPECT_EQ(recorder->stops, 1);
}

TEST_F(ControllerTest, AFailedStartIsKeptInThePhaseWithoutHoldWatchOrWakeLock) {
  struct Case {
    std::exception_ptr thrown;
    RecorderError phaseError;
    std::int64_t state;
    AppServices::DiagnosticEvent::ErrorDetails details;
  };
  const std::vector<Case> cases{
      {std::make_exception_ptr(RecorderError::microphonePermissionDenied()), RecorderError::microphonePermissionDenied(),
       5, {ErrorSource::files, 0}},
      {std::make_exception_ptr(RecorderError::fileFailed(28)), RecorderError::fileFailed(28), 3, {ErrorSource::files, 28}},
      {std::make_exception_ptr(std::system_error(EACCES, std::generic_category())), RecorderError::engineFailed(EACCES),
       2, {ErrorSource::files, EACCES}},
  };
  for (const auto& each : cases) {
    recorder = std::make_shared<ScriptedRecorder>();
    recorder->failStart(each.thrown);
    diagnostics.clear();
    spaceQueries = 0;
    controller = make(true);
    controller->start();
    ASSERT_TRUE(processEventsUntil([&] { return controller->phase().value == Phase::Case::failed; }));
    EXPECT_EQ(controller->phase(), Phase::failed(each.phaseError));
    EXPECT_FALSE(controller->hold().isHeld());
    EXPECT_EQ(controller->outsideRevision(), 0);
    EXPECT_FALSE(controller->isWatchingSpace());
    EXPECT_EQ(spaceQueries, 0);
    EXPECT_EQ(keepAwake.heldCount(), 0);
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::recordingFailed});
    EXPECT_EQ(diagnostics[0].state, each.state);
    EXPECT_EQ(diagnostics[0].errorSource, each.details.source);
    EXPECT_EQ(diagnostics[0].errorCode, each.details.code);
    // The pump runs on: a later failure still reaches the phase.
    send(failed(RecorderError::stalled()));
    EXPECT_EQ(controller->phase(), Phase::failed(RecorderError::stalled()));
  }
}

TEST_F(ControllerTest, AFailureAfterSoundStopsTheRecordingWithItsReason) {
  struct Case {
    RecorderError error;
    RecordingStopReason reason;
    std::int64_t state;
  };
  const std::vector<Case> cases{
      {RecorderError::sessionFailed(7), RecordingStopReason::microphone, 1},
      {RecorderError::engineFailed(8), RecordingStopReason::microphone, 2},
      {RecorderError::fileFailed(28), RecordingStopReason::storage, 3},
      {RecorderError::microphonePermissionDenied(), RecordingStopReason::microphone, 5},
      {RecorderError::invalidState(), RecordingStopReason::microphone, 0},
      {RecorderError::noInputAvailable(), RecordingStopReason::noSound, 4},
      {RecorderError::stalled(), RecordingStopReason::noSound, 4},
  };
  for (const auto& each : cases) {
    recorder = std::make_shared<ScriptedRecorder>();
    controller = make(false);
    diagnostics.clear();
    startRecording();
    send(elapsed(10));
    const auto revision = controller->outsideRevision();
    send(failed(each.error));
    EXPECT_EQ(controller->phase(), Phase::failed(each.error));
    EXPECT_EQ(controller->hold(), RecordingHold::stopped(each.reason));
    EXPECT_EQ(controller->heldSince(), wall.currentDate());
    EXPECT_EQ(controller->outsideRevision(), revision + 1);
    const auto& event = last(Kind::recordingFailed);
    EXPECT_EQ(event.seconds, 10.0);
    EXPECT_EQ(event.state, each.state);
    EXPECT_EQ(event.errorCode, each.error.code());
  }
}

TEST_F(ControllerTest, AStallBeforeAnySoundFailsWithoutStoppingTheHold) {
  startRecording();
  send(Event{Event::Interrupted{}});
  send(failed(RecorderError::stalled()));
  EXPECT_EQ(controller->phase(), Phase::failed(RecorderError::stalled()));
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(false, true));
}

TEST_F(ControllerTest, AUserPauseThatFailsAndResumesLeavesOnePauseFromItsBeginning) {
  startRecording();
  send(elapsed(20));
  controller->pause();
  EXPECT_EQ(controller->hold(), RecordingHold::pausedByUser());
  settleCalls();
  EXPECT_EQ(recorder->pauses, 1);
  wall.advance(std::chrono::seconds(4));
  send(failed(RecorderError::fileFailed(5)));
  EXPECT_EQ(controller->hold(), RecordingHold::stopped(RecordingStopReason::storage));
  EXPECT_EQ(controller->heldSince(), TolvaCore::Date{5000});
  wall.advance(std::chrono::seconds(3));
  controller->resume();
  settleCalls();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::recording));
  EXPECT_EQ(controller->hold(), RecordingHold::none());
  EXPECT_EQ(controller->heldSince(), std::nullopt);
  EXPECT_EQ(controller->pauses(), (std::vector<RecordingPause>{{20, 7, false}}));
  EXPECT_EQ(last(Kind::recordingResumed).state, 2);
}

TEST_F(ControllerTest, InterruptionsBecomePausesThatRememberACall) {
  startRecording();
  send(elapsed(5));
  callInProgress = true;
  send(Event{Event::Interrupted{}});
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(true, true));
  EXPECT_TRUE(controller->isInterrupted());
  EXPECT_EQ(last(Kind::recordingInterrupted).state, 1);
  // The call ends but the interruption goes on: the pause still had a call.
  callInProgress = false;
  send(Event{Event::Interrupted{}});
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(false, true));
  wall.advance(std::chrono::seconds(2));
  send(Event{Event::Resumed{}});
  EXPECT_EQ(controller->hold(), RecordingHold::none());

  // A call that begins during a user pause marks that pause too.
  controller->pause();
  callInProgress = true;
  send(Event{Event::Interrupted{}});
  callInProgress = false;
  send(Event{Event::Resumed{}});
  EXPECT_EQ(controller->pauses(), (std::vector<RecordingPause>{{5, 2, true}, {5, 0, true}}));
}

TEST_F(ControllerTest, AnInterruptionThatWaitsIsEndedOnceByResumeAndTheRecordersOwnEvent) {
  startRecording();
  send({Event{Event::Interrupted{}}, Event{Event::WaitingForUser{12}}});
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(false, false));
  EXPECT_EQ(last(Kind::recordingWaitingForUser).state, 12);
  controller->resume();
  settleCalls();
  EXPECT_EQ(controller->hold(), RecordingHold::none());
  EXPECT_EQ(last(Kind::recordingResumed).state, 1);
  send(Event{Event::Resumed{}});
  EXPECT_EQ(controller->pauses().size(), 1u);
}

TEST_F(ControllerTest, WaitingForTheUserRespectsAUserPauseAndOtherwiseHoldsTheRecording) {
  startRecording();
  controller->pause();
  const auto revision = controller->outsideRevision();
  const auto written = diagnostics.size();
  send(Event{Event::WaitingForUser{}});
  EXPECT_EQ(controller->hold(), RecordingHold::pausedByUser());
  EXPECT_EQ(controller->outsideRevision(), revision);
  EXPECT_EQ(diagnostics.size(), written);

  send(Event{Event::Resumed{}});
  callInProgress = true;
  send(Event{Event::WaitingForUser{}});
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(true, false));
  EXPECT_EQ(controller->heldSince(), wall.currentDate());
  EXPECT_EQ(last(Kind::recordingWaitingForUser).state, std::nullopt);
}

TEST_F(ControllerTest, AFailedResumeLeavesTheInterruptionWaitingForTheUser) {
  startRecording();
  send(Event{Event::Interrupted{}});
  recorder->failResume(std::make_exception_ptr(RecorderError::engineFailed(-50)));
  controller->resume();
  settleCalls();
  EXPECT_EQ(controller->hold(), RecordingHold::interrupted(false, false));
  EXPECT_EQ(last(Kind::recordingWaitingForUser).errorCode, -50);

  // A user pause stays as it was.
  send(Event{Event::Resumed{}});
  controller->pause();
  controller->resume();
  settleCalls();
  EXPECT_EQ(controller->hold(), RecordingHold::pausedByUser());
}

TEST_F(ControllerTest, CommandsOutsideTheirStatesDoNothing) {
  controller->pause();
  controller->resume();
  controller->finish();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::idle));

  recorder->failStart(std::make_exception_ptr(RecorderError::engineFailed(1)));
  controller->start();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::starting));
  controller->pause();
  ASSERT_TRUE(processEventsUntil([&] { return controller->phase().value == Phase::Case::failed; }));
  controller->pause();
  controller->resume();
  settleCalls();
  EXPECT_FALSE(controller->hold().isHeld());
  EXPECT_EQ(recorder->pauses + recorder->resumes + recorder->stops, 0);
}

TEST_F(ControllerTest, AMarkerDuringAHoldJoinsTheListWhenTheRecorderAnswers) {
  startRecording();
  controller->pause();
  controller->addMarker(TolvaCore::Marker::Kind::chapter);
  EXPECT_TRUE(controller->markers().empty());
  settleCalls();
  ASSERT_EQ(controller->markers().size(), 1u);
  EXPECT_EQ(controller->markers()[0].kind, TolvaCore::Marker::Kind::chapter);
  EXPECT_EQ(controller->markers()[0].title, std::nullopt);
}

TEST_F(ControllerTest, FinishingKeepsAHoldUnderWayAndDropsAnEmptyOrMissingManifest) {
  struct Case {
    int stopFailures;
    int segments;
    std::int64_t stops;
    bool manifest;
  };
  for (const auto& each : std::vector<Case>{{1, 1, 2, true}, {2, 1, 2, false}, {0, 0, 1, false}}) {
    recorder = std::make_shared<ScriptedRecorder>();
    recorder->failStops(each.stopFailures);
    recorder->setManifest(manifestWith(each.segments));
    controller = make(false);
    diagnostics.clear();
    startRecording();
    controller->pause();
    finishRecording();
    EXPECT_EQ(recorder->stops, each.stops);
    EXPECT_EQ(controller->manifest().has_value(), each.manifest);
    EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::finished));
    EXPECT_EQ(controller->hold(), RecordingHold::pausedByUser());
    EXPECT_TRUE(controller->heldSince());
    EXPECT_TRUE(controller->pauses().empty());
    EXPECT_EQ(last(Kind::recordingEnded).count, each.manifest ? each.segments : 0);
  }
}

TEST_F(ControllerTest, ASecondFinishWaitsForTheFirstAndStopsNothingMore) {
  recorder->setManifest(manifestWith(1));
  startRecording();
  std::vector<Phase> seen;
  controller->finish([&] { seen.push_back(controller->phase()); });
  controller->finish([&] { seen.push_back(controller->phase()); });
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(processEventsUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, std::vector<Phase>(2, Phase::plain(Phase::Case::finished)));
  EXPECT_EQ(recorder->stops, 1);
  EXPECT_EQ(std::ranges::count(kinds(), Kind::recordingEnded), 1);
}

TEST_F(ControllerTest, FreeSpaceConditionFollowsTheThresholds) {
  constexpr std::int64_t reserve = 300'000'000;
  const std::vector<std::pair<std::optional<std::int64_t>, Space>> table{
      {std::nullopt, {Space::Fine{}}},
      {reserve + 17'279'999, {Space::Full{}}},
      {reserve + 17'280'000, {Space::RunningLow{2}}},
      {reserve + 86'399'999, {Space::RunningLow{9}}},
      {reserve + 86'400'000, {Space::Fine{}}},
      {reserve - 1, {Space::Full{}}},
      {0, {Space::Full{}}},
  };
  for (const auto& [bytes, condition] : table) EXPECT_EQ(RecorderController::condition(bytes), condition);
}

TEST_F(ControllerTest, TheSpaceWatchChecksEveryIntervalUntilFullAndFullIsFinal) {
  freeBytes = 300'000'000 + 5 * 8'640'000;
  startRecording();
  ASSERT_TRUE(processEventsUntil([&] { return controller->space() == Space{Space::RunningLow{5}}; }));
  EXPECT_EQ(spaceQueries, 1);
  const auto revision = controller->outsideRevision();

  // The same answer changes nothing; a smaller one raises the revision.
  screenClock.advance(std::chrono::seconds(30));
  settleCalls();
  EXPECT_EQ(spaceQueries, 2);
  EXPECT_EQ(controller->outsideRevision(), revision);
  freeBytes = 300'000'000 + 4 * 8'640'000;
  screenClock.advance(std::chrono::seconds(29));
  settleCalls();
  EXPECT_EQ(spaceQueries, 2);
  screenClock.advance(std::chrono::seconds(1));
  settleCalls();
  EXPECT_EQ(controller->space(), Space{Space::RunningLow{4}});
  EXPECT_EQ(controller->outsideRevision(), revision + 1);

  freeBytes = 1000;
  screenClock.advance(std::chrono::seconds(30));
  settleCalls();
  EXPECT_TRUE(controller->stoppedForLackOfSpace());
  EXPECT_FALSE(controller->isWatchingSpace());
  EXPECT_EQ(last(Kind::recordingStoppedForSpace).seconds, 0.0);
  freeBytes = 10'000'000'000;
  screenClock.advance(std::chrono::minutes(5));
  settleCalls();
  EXPECT_EQ(spaceQueries, 4);
  EXPECT_TRUE(controller->stoppedForLackOfSpace());
  // Being full does not stop the recording itself.
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::recording));
}

TEST_F(ControllerTest, TheSpaceWatchEndsWithTheRecording) {
  recorder->setManifest(manifestWith(1));
  startRecording();
  EXPECT_TRUE(controller->isWatchingSpace());
  finishRecording();
  EXPECT_FALSE(controller->isWatchingSpace());
  const int queries = spaceQueries;
  freeBytes = 0;
  screenClock.advance(std::chrono::minutes(10));
  settleCalls();
  EXPECT_EQ(spaceQueries, queries);
  EXPECT_EQ(controller->space(), Space{Space::Fine{}});
}

TEST_F(ControllerTest, AStartThatCompletesAfterFinishStartsNoWatch) {
  recorder->setManifest(manifestWith(1));
  controller->start();
  // The stop is queued behind the start on the pool; both answers arrive
  // after finish() began.
  bool done = false;
  controller->finish([&] { done = true; });
  ASSERT_TRUE(processEventsUntil([&] { return done; }));
  settleCalls();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::finished));
  EXPECT_FALSE(controller->isWatchingSpace());
  EXPECT_EQ(keepAwake.heldCount(), 0);
}

TEST_F(ControllerTest, PropertiesAreAnnouncedOnlyWhenTheyChange) {
  startRecording();
  QSignalSpy level(controller.get(), &RecorderController::levelDBChanged);
  QSignalSpy time(controller.get(), &RecorderController::elapsedSecondsChanged);
  send({{Event::Level{-30, -20, Capture::LevelState::fine}}, {Event::Level{-30, -10, Capture::LevelState::fine}},
        elapsed(1), elapsed(1)});
  EXPECT_EQ(level.count(), 1);
  EXPECT_EQ(time.count(), 1);
}

}  // namespace
}  // namespace tolva::RecordingControl::Testing
