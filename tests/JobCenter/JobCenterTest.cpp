#include "JobCenter/JobCenter.hpp"

#include "JobCenterFixture.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include <atomic>

namespace tolva::JobCenter::Testing {
namespace {

using Outcome = JobProgress::Outcome;
using ReviewUI::ProcessingPause;
using TolvaCore::JobStage;

TEST_F(JobCenterTest, QueuedSessionsRunOneAfterAnotherInOrderAndDuplicatesAreIgnored) {
  const auto a = storedSession(), b = storedSession(), c = storedSession();
  center->enqueue(request(a));
  center->enqueue(request(b));
  center->enqueue(request(c));
  center->enqueue(request(b));  // waiting already
  center->enqueue(request(a));  // running already
  EXPECT_EQ(center->current(), a);
  EXPECT_EQ(center->waiting(), (std::deque<JobCenter::Request>{request(b), request(c)}));
  EXPECT_EQ(center->progress().size(), 3u);
  EXPECT_TRUE(center->isBusy());
  EXPECT_TRUE(center->isQueued(c));
  EXPECT_EQ(outcomeOf(b), Outcome::waiting);
  EXPECT_EQ(sleep->heldCount(), 1) << "the computer stays awake while jobs remain";

  ASSERT_TRUE(processEventsUntil([&] { return ended(a) && ended(b) && ended(c); }));
  EXPECT_EQ(endOrder, (std::vector<Uuid>{a, b, c}));
  EXPECT_FALSE(currentAtChange) << "the change hook runs after the job is cleared, before the next is taken";
  for (const auto& session : {a, b, c}) {
    EXPECT_EQ(outcomeOf(session), Outcome::finished);
    EXPECT_EQ(storedStage(session), JobStage::readyForReview);
    EXPECT_EQ(center->progressOf(session)->fraction(), 1.0);
    EXPECT_EQ(center->progressOf(session)->secondsRemaining(), std::nullopt);
  }
  EXPECT_FALSE(center->isBusy());
  EXPECT_EQ(sleep->heldCount(), 0) << "released once the queue is empty";
  EXPECT_EQ(sleep->reasons(), std::vector<std::string>{"Transcription"}) << "one hold for the whole queue";
  EXPECT_EQ(engines->asked, 3);

  center->enqueue(request(a));
  EXPECT_TRUE(center->isQueuedOrRunning(a)) << "a finished session may be queued again";
  ASSERT_TRUE(processEventsUntil([&] { return !center->isBusy(); }));
  center->forgetProgress(a);
  EXPECT_EQ(center->progressOf(a), nullptr);
}

TEST_F(JobCenterTest, StopDropsOneRequestAndStopAllCancelsTheRunningJobAndWaits) {
  const auto a = storedSession(), b = storedSession(), c = storedSession();
  center->hold().setRecording(true);
  for (const auto& session : {a, b, c}) center->enqueue(request(session));
  ASSERT_TRUE(processEventsUntil([&] { return center->progressOf(a)->pause() == ProcessingPause::recording; }));

  center->stop(b);
  EXPECT_EQ(outcomeOf(b), Outcome::stopped);
  EXPECT_EQ(center->waiting(), std::deque<JobCenter::Request>{request(c)});
  center->forgetProgress(a);
  EXPECT_NE(center->progressOf(a), nullptr) << "a running job keeps its progress";

  bool stopped = false;
  center->stopAll([&] { stopped = true; });
  EXPECT_TRUE(center->waiting().empty());
  EXPECT_EQ(outcomeOf(c), Outcome::stopped);
  EXPECT_FALSE(stopped) << "done waits for the running job to end";
  ASSERT_TRUE(processEventsUntil([&] { return stopped; }));
  EXPECT_EQ(outcomeOf(a), Outcome::stopped);
  EXPECT_FALSE(center->isBusy());
  EXPECT_EQ(sleep->heldCount(), 0);
  EXPECT_EQ(storedStage(a), JobStage::planned) << "what was done stays stored";
  EXPECT_EQ(records->session(a)->failedAttempts, 0) << "a stop is no failed attempt";
  EXPECT_EQ(engines->recognizer->options.size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(paths.scratch() / a.text())) << "scratch goes after every job";
}

TEST_F(JobCenterTest, ARecordingPausesRecognitionUntilItEnds) {
  const auto a = storedSession();
  center->hold().setRecording(true);
  center->enqueue(request(a));
  // The pause and the stage arrive as separate events from the job's thread.
  ASSERT_TRUE(processEventsUntil([&] {
    return center->progressOf(a)->pause() == ProcessingPause::recording &&
           center->progressOf(a)->stage() == JobStage::recognizing;
  }));
  EXPECT_EQ(center->progressOf(a)->stage(), JobStage::recognizing);
  processEventsFor(100);
  EXPECT_EQ(outcomeOf(a), Outcome::running);
  EXPECT_EQ(engines->recognizer->options.size(), 0u) << "no recognition while recording";

  center->hold().setRecording(false);
  ASSERT_TRUE(processEventsUntil([&] { return ended(a); }));
  EXPECT_EQ(outcomeOf(a), Outcome::finished);
  EXPECT_EQ(center->progressOf(a)->pause(), std::nullopt);
  EXPECT_GT(engines->recognizer->options.size(), 0u);
}

TEST_F(JobCenterTest, AWarmComputerPausesTheJobUntilItCools) {
  const auto a = storedSession();
  thermal->set({Platform::ThermalLevel::serious, false});
  center->enqueue(request(a));
  ASSERT_TRUE(processEventsUntil([&] { return center->progressOf(a)->pause() == ProcessingPause::phoneTooWarm; }));

  thermal->set({Platform::ThermalLevel::fair, true});  // fair while saving power still pauses
  processEventsFor(100);
  EXPECT_EQ(center->progressOf(a)->pause(), ProcessingPause::phoneTooWarm);
  EXPECT_EQ(outcomeOf(a), Outcome::running);

  thermal->set({Platform::ThermalLevel::fair, false});
  ASSERT_TRUE(processEventsUntil([&] { return ended(a); }));
  EXPECT_EQ(outcomeOf(a), Outcome::finished);
  EXPECT_TRUE(center->progressOf(a)->isSlowedForHeat()) << "fair goes on, slowed for heat";
}

TEST_F(JobCenterTest, ARestartResumesUnfinishedSessionsFromTheirResumePoints) {
  const auto older = storedSession(1000), started = storedSession(2000);
  center->hold().setRecording(true);
  center->enqueue(request(started));
  ASSERT_TRUE(processEventsUntil([&] { return center->progressOf(started)->pause() == ProcessingPause::recording; }));
  EXPECT_EQ(triage->measured, 1);

  makeCenter();  // the running job is cut off as by a quit
  EXPECT_EQ(storedStage(started), JobStage::planned);
  bool resumed = false;
  center->resumeUnfinished([&] { resumed = true; });
  ASSERT_TRUE(processEventsUntil([&] { return resumed; }));
  EXPECT_EQ(center->current(), older) << "oldest first";
  EXPECT_EQ(center->waiting(), std::deque<JobCenter::Request>{request(started, JobStage::planned)});

  ASSERT_TRUE(processEventsUntil([&] { return ended(older) && ended(started); }));
  EXPECT_EQ(endOrder, (std::vector<Uuid>{older, started}));
  EXPECT_EQ(storedStage(started), JobStage::readyForReview);
  EXPECT_EQ(storedStage(older), JobStage::readyForReview);
  EXPECT_EQ(triage->measured, 2) << "the resumed session was not measured again";

  resumed = false;
  center->resumeUnfinished([&] { resumed = true; });
  ASSERT_TRUE(processEventsUntil([&] { return resumed; }));
  EXPECT_FALSE(center->isBusy()) << "nothing left to resume";
}

// Sync's say, scripted: refuses `refused` outright, and stops the first
// transcription of `cutOff` once.
struct ScriptedSync : TolvaSync::TranscriptionGate {
  Uuid refused, cutOff;
  std::atomic<bool> cut{false};
  bool mayTranscribe(const Uuid& recording) override { return recording != refused; }
  bool shouldContinue(const Uuid& recording) override { return recording != cutOff || cut.exchange(true); }
};

TEST_F(JobCenterTest, AJobCutOffFromOutsideIsResumedWhenAskedAndARefusedOneIsNot) {
  const auto refused = storedSession(), cutOff = storedSession();
  auto sync = std::make_shared<ScriptedSync>();
  sync->refused = refused;
  sync->cutOff = cutOff;
  center->transcriptionGate = sync;
  center->enqueue(request(refused));
  center->enqueue(request(cutOff));
  ASSERT_TRUE(processEventsUntil([&] { return ended(refused) && ended(cutOff); }));
  EXPECT_EQ(outcomeOf(refused), Outcome::stopped);
  EXPECT_EQ(outcomeOf(cutOff), Outcome::stopped);
  EXPECT_EQ(storedStage(cutOff), JobStage::planned);

  bool resumed = false;
  center->resumeInterrupted([&] { resumed = true; });
  ASSERT_TRUE(processEventsUntil([&] { return resumed; }));
  EXPECT_TRUE(center->isQueuedOrRunning(cutOff));
  EXPECT_FALSE(center->isQueuedOrRunning(refused)) << "a refusal is no interruption";
  ASSERT_TRUE(processEventsUntil([&] { return ended(cutOff); }));
  EXPECT_EQ(outcomeOf(cutOff), Outcome::finished);

  resumed = false;
  center->resumeInterrupted([&] { resumed = true; });
  EXPECT_TRUE(resumed) << "the interrupted set was emptied";
  EXPECT_FALSE(center->isBusy());
}

TEST_F(JobCenterTest, DivisionsLeftUnfinishedAreUndoneUnlessTheirJobWaitsOrRuns) {
  const auto kept = storedSession(), undone = storedSession(), running = storedSession();
  center->enqueue(request(kept));
  center->enqueue(request(undone));
  ASSERT_TRUE(processEventsUntil([&] { return !center->isBusy(); }));
  records->beginDivision(kept, 2, TolvaCore::Date{5000});
  records->beginDivision(undone, 2, TolvaCore::Date{5001});
  ASSERT_EQ(records->divisionUndoSessions(), (std::vector<Uuid>{kept, undone}));

  center->hold().setRecording(true);
  center->enqueue(request(running));
  center->enqueue({kept, 2, JobStage::readyForReview, JobCenter::Division{2, {}}});
  bool undoneAll = false;
  center->undoUnfinishedDivisions([&] { undoneAll = true; });
  ASSERT_TRUE(processEventsUntil([&] { return undoneAll; }));
  EXPECT_EQ(records->divisionUndoSessions(), std::vector<Uuid>{kept});
  center->hold().setRecording(false);
  ASSERT_TRUE(processEventsUntil([&] { return !center->isBusy(); }));
}

TEST_F(JobCenterTest, AJobThatCannotRunEndsWithoutATranscript) {
  const auto closed = storedSession(), missing = storedSession();
  libraryOpen = false;
  center->enqueue(request(closed));
  EXPECT_EQ(outcomeOf(closed), Outcome::stopped) << "no library, no job";
  EXPECT_FALSE(center->isBusy());

  libraryOpen = true;
  packs->remove(LanguagePacks::PackCatalog::multilingual());
  center->enqueue(request(missing));
  ASSERT_TRUE(processEventsUntil([&] { return ended(missing); }));
  EXPECT_EQ(outcomeOf(missing), Outcome::failed);
  EXPECT_TRUE(center->progressOf(missing)->isMissingLanguagePack());
  EXPECT_EQ(records->session(missing)->failedAttempts, 1);
  EXPECT_EQ(storedStage(missing), JobStage::recorded);

  // A platform that gives no speech engines fails the job, not the application.
  const auto withoutEngines = storedSession();
  installPack();
  engineSource = nullptr;
  makeCenter();
  center->enqueue(request(withoutEngines));
  ASSERT_TRUE(processEventsUntil([&] { return ended(withoutEngines); }));
  EXPECT_EQ(outcomeOf(withoutEngines), Outcome::failed);
  EXPECT_EQ(storedStage(withoutEngines), JobStage::recorded);
}

}  // namespace
}  // namespace tolva::JobCenter::Testing
