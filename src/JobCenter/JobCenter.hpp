#pragma once
#include "JobCenter/BackgroundHold.hpp"
#include "JobCenter/JobContext.hpp"
#include "JobCenter/JobPlatform.hpp"
#include "JobCenter/JobProgress.hpp"
#include "Platform/SleepInhibitor/SleepHold.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "ScreenRuntime/ScreenTimer.hpp"
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/Uuid.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace tolva::JobCenter {

// The queue that transcribes stored sessions one at a time. It lives on the
// main thread, like its progress objects; each job runs on a thread of its
// own (the job's executor works for it there), and what the job reports
// comes back to the main thread. While jobs remain it keeps the computer
// awake; a recording in progress, a pause request or a warm computer hold
// the running job before its next recognition step.
//
// No operation fails: a job's failure shows in its progress.
class JobCenter final : public QObject {
  Q_OBJECT

 public:
  struct Division {
    std::int64_t count = 0;
    std::set<TolvaCore::Uuid> kept;
    bool operator==(const Division&) const = default;
  };
  struct Request {
    TolvaCore::Uuid sessionID;
    std::optional<std::int64_t> declaredParticipants;
    // The stage the session counts as having reached; the job goes on
    // with the next one.
    TolvaCore::JobStage stage = TolvaCore::JobStage::recorded;
    std::optional<Division> division;  // divide the speakers again instead
    bool operator==(const Request&) const = default;
  };
  // The job's context, none while the library is closed.
  using ContextSource = std::function<std::optional<JobContext>()>;

  JobCenter(JobPlatform platform, ContextSource context, QObject* parent = nullptr);
  // Cancels the running job and waits for its thread.
  ~JobCenter() override;

  // Called after each job has ended and been cleared, before the next
  // waiting request is taken.
  std::function<void()> onChange;
  // Sync's say on which device transcribes a session; none without sync.
  std::shared_ptr<TolvaSync::TranscriptionGate> transcriptionGate;

  BackgroundHold& hold() { return *hold_; }

  // Queues the session's job, unless it is already queued or running: its
  // progress starts waiting, and the worker starts when none runs.
  void enqueue(const Request& request);
  bool isQueuedOrRunning(const TolvaCore::Uuid& session) const;
  bool isQueued(const TolvaCore::Uuid& session) const { return isQueuedOrRunning(session); }
  // The running job's session, none between jobs.
  std::optional<TolvaCore::Uuid> current() const;
  const std::deque<Request>& waiting() const { return waiting_; }
  bool isBusy() const { return current().has_value() || !waiting_.empty(); }

  // Each job's progress the center holds, by session.
  const std::map<TolvaCore::Uuid, std::unique_ptr<JobProgress>>& progress() const { return progress_; }
  JobProgress* progressOf(const TolvaCore::Uuid& session) const;
  // Drops the session's progress unless its job is queued or running.
  void forgetProgress(const TolvaCore::Uuid& session);

  // Drops the session's waiting request (its progress stopped), then
  // cancels its job when it runs.
  void stop(const TolvaCore::Uuid& session);
  // Every waiting request stopped and dropped, the running job cancelled;
  // `done` runs on the main thread once that job has ended.
  void stopAll(std::function<void()> done = {});
  // Queues every session the library still has to transcribe, from its
  // stored resume point; `done` runs once they are queued.
  void resumeUnfinished(std::function<void()> done = {});
  // Queues again, from their resume points, the sessions whose jobs were
  // cut off by a cancellation the center did not ask for.
  void resumeInterrupted(std::function<void()> done = {});
  // Undoes the speaker division of every session that keeps a division's
  // undo record and whose job neither waits nor runs.
  void undoUnfinishedDivisions(std::function<void()> done = {});

 signals:
  // A progress entry was added or removed.
  void progressChanged();

 private:
  struct Running;
  enum class Ending { finished, stopped, interrupted, failed, missingPack };

  void startNext();
  void holdAwake();
  void scheduleTick();
  void jobEnded(Ending ending, std::uint64_t job);
  void queueFromResumePoints(std::vector<Records::JobResumePoint> points);
  // On the job's thread: the whole job, from its session to its clean-up.
  Ending runJob(std::uint64_t job, const TolvaCore::StopToken& stop, const JobContext& context,
                const Request& request, const std::shared_ptr<TolvaSync::TranscriptionGate>& sync);
  void addRealFigure(const LanguagePacks::LanguagePack& pack, double durationSeconds, double activeSeconds);
  // Runs `action` on the main thread while `job` is still the running job.
  void post(std::uint64_t job, std::function<void()> action);

  JobPlatform platform_;
  ContextSource context_;
  std::shared_ptr<BackgroundHold> hold_ = std::make_shared<BackgroundHold>();
  std::deque<Request> waiting_;
  std::map<TolvaCore::Uuid, std::unique_ptr<JobProgress>> progress_;
  std::set<TolvaCore::Uuid> interrupted_;
  std::unique_ptr<Running> running_;
  std::uint64_t jobCount_ = 0;
  std::vector<std::function<void()>> whenStopped_;
  Platform::SleepHold awake_;
  ScreenRuntime::ScreenTimer tick_;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::JobCenter
