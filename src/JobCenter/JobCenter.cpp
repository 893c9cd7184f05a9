#include "JobCenter/JobCenter.hpp"

#include "AppServices/AppServicesError.hpp"
#include "JobCenter/JobCenterError.hpp"
#include "JobCenter/RecognitionGate.hpp"
#include "Platform/SdBus/BusConnection.hpp"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tolva::JobCenter {

using TolvaCore::Uuid;

struct JobCenter::Running {
  Uuid sessionID;
  std::uint64_t number = 0;
  TolvaCore::StopSource task;
  std::thread thread;
};

namespace {

constexpr auto tickInterval = std::chrono::duration_cast<ScreenRuntime::ScreenClock::Duration>(
    std::chrono::duration<double>(ProgressHeartbeat::tickSeconds));

// A progress object may still be shown when the center lets go of it.
void release(std::unique_ptr<JobProgress> progress) {
  if (progress) progress.release()->deleteLater();
}

}  // namespace

JobCenter::JobCenter(JobPlatform platform, ContextSource context, QObject* parent)
    : QObject(parent), platform_(std::move(platform)), context_(std::move(context)) {}

JobCenter::~JobCenter() {
  if (!running_) return;
  running_->task.request_stop();
  running_->thread.join();
}

void JobCenter::enqueue(const Request& request) {
  if (isQueuedOrRunning(request.sessionID)) return;
  auto& entry = progress_[request.sessionID];
  release(std::move(entry));
  entry = std::make_unique<JobProgress>(request.stage, *platform_.clock);
  emit progressChanged();
  waiting_.push_back(request);
  startNext();
}

bool JobCenter::isQueuedOrRunning(const Uuid& session) const {
  if (current() == session) return true;
  return std::any_of(waiting_.begin(), waiting_.end(), [&](const Request& r) { return r.sessionID == session; });
}

std::optional<Uuid> JobCenter::current() const {
  if (!running_) return std::nullopt;
  return running_->sessionID;
}

JobProgress* JobCenter::progressOf(const Uuid& session) const {
  const auto found = progress_.find(session);
  return found == progress_.end() ? nullptr : found->second.get();
}

void JobCenter::forgetProgress(const Uuid& session) {
  if (isQueuedOrRunning(session)) return;
  const auto found = progress_.find(session);
  if (found == progress_.end()) return;
  release(std::move(found->second));
  progress_.erase(found);
  emit progressChanged();
}

void JobCenter::stop(const Uuid& session) {
  const auto found =
      std::find_if(waiting_.begin(), waiting_.end(), [&](const Request& r) { return r.sessionID == session; });
  if (found != waiting_.end()) {
    waiting_.erase(found);
    if (auto* progress = progressOf(session); progress && progress->outcome() != JobProgress::Outcome::stopped)
      progress->end(JobProgress::Outcome::stopped);
  }
  if (running_ && running_->sessionID == session) running_->task.request_stop();
}

void JobCenter::stopAll(std::function<void()> done) {
  for (const auto& request : waiting_)
    if (auto* progress = progressOf(request.sessionID)) progress->end(JobProgress::Outcome::stopped);
  waiting_.clear();
  if (!running_) {
    if (done) done();
    return;
  }
  running_->task.request_stop();
  if (done) whenStopped_.push_back(std::move(done));
}

void JobCenter::queueFromResumePoints(std::vector<Records::JobResumePoint> points) {
  for (const auto& point : points) enqueue({point.sessionID, std::nullopt, point.stage, std::nullopt});
}

void JobCenter::resumeUnfinished(std::function<void()> done) {
  const auto context = context_();
  if (!context) {
    if (done) done();
    return;
  }
  calls_.run(
      this, {}, [records = context->records](TolvaCore::StopToken) { return records->unfinishedJobs(); },
      [this, done](ScreenRuntime::Outcome<std::vector<Records::JobResumePoint>> outcome) {
        // Nothing to queue when the library cannot be read; the next launch asks again.
        if (outcome.succeeded()) queueFromResumePoints(std::move(outcome.value()));
        if (done) done();
      });
}

void JobCenter::resumeInterrupted(std::function<void()> done) {
  const auto context = context_();
  if (interrupted_.empty() || !context) {
    if (done) done();
    return;
  }
  auto sessions = std::exchange(interrupted_, {});
  calls_.run(
      this, {},
      [records = context->records, sessions](TolvaCore::StopToken) {
        std::vector<Records::JobResumePoint> points;
        for (const auto& session : sessions) {
          // A session deleted meanwhile has nothing left to resume.
          try {
            points.push_back(records->resumePoint(session));
          } catch (const std::exception&) {
          }
        }
        return points;
      },
      [this, done](ScreenRuntime::Outcome<std::vector<Records::JobResumePoint>> outcome) {
        queueFromResumePoints(std::move(outcome.value()));
        if (done) done();
      });
}

void JobCenter::undoUnfinishedDivisions(std::function<void()> done) {
  const auto context = context_();
  if (!context) {
    if (done) done();
    return;
  }
  std::set<Uuid> keeping;
  if (const auto running = current()) keeping.insert(*running);
  for (const auto& request : waiting_) keeping.insert(request.sessionID);
  calls_.run(
      this, {}, [service = context->service, keeping](TolvaCore::StopToken) mutable {
        service.undoUnfinishedDivisions(keeping);
      },
      [done](ScreenRuntime::Outcome<void>) {
        if (done) done();
      });
}

void JobCenter::holdAwake() {
  if (awake_.isHeld() || !platform_.sleep) return;
  try {
    awake_ = platform_.sleep->hold("Transcription");
    hold_->setContinuedWorkGranted(true);
  } catch (const Platform::BusError&) {
    // Without logind the work goes on; only the computer may sleep meanwhile.
  }
}

void JobCenter::scheduleTick() {
  tick_ = platform_.clock->after(tickInterval, this, [this] {
    if (!running_) return;
    if (auto* progress = progressOf(running_->sessionID)) progress->tick();
    scheduleTick();
  });
}

void JobCenter::startNext() {
  if (running_) return;
  while (!waiting_.empty()) {
    const auto request = waiting_.front();
    waiting_.pop_front();
    auto* progress = progressOf(request.sessionID);
    auto context = context_();
    if (!context) {
      // The library is closed: nothing can be transcribed now.
      if (progress) progress->end(JobProgress::Outcome::stopped);
      continue;
    }
    holdAwake();
    running_ = std::make_unique<Running>();
    running_->sessionID = request.sessionID;
    running_->number = ++jobCount_;
    if (progress) progress->start();
    scheduleTick();
    const auto job = running_->number;
    running_->thread = std::thread([this, job, stop = running_->task.get_token(), context = std::move(*context),
                                    request, sync = transcriptionGate] {
      const auto ending = runJob(job, stop, context, request, sync);
      QMetaObject::invokeMethod(this, [this, ending, job] { jobEnded(ending, job); }, Qt::QueuedConnection);
    });
    return;
  }
  awake_.release();
  hold_->setContinuedWorkGranted(false);
}

void JobCenter::post(std::uint64_t job, std::function<void()> action) {
  QMetaObject::invokeMethod(
      this,
      [this, job, action = std::move(action)] {
        if (running_ && running_->number == job) action();
      },
      Qt::QueuedConnection);
}

JobCenter::Ending JobCenter::runJob(std::uint64_t job, const TolvaCore::StopToken& stop, const JobContext& context,
                                    const Request& request,
                                    const std::shared_ptr<TolvaSync::TranscriptionGate>& sync) {
  const auto session = request.sessionID;
  const auto progress = [this, job, session](std::function<void(JobProgress&)> change) {
    post(job, [this, session, change = std::move(change)] {
      if (auto* p = progressOf(session)) change(*p);
    });
  };
  auto service = context.service;
  const auto finish = [&](Ending ending) {
    service.finishJob(session, ending == Ending::failed || ending == Ending::missingPack);
    return ending;
  };
  auto ending = Ending::finished;
  try {
    const auto stored = context.records->session(session);
    if (!stored) throw AppServices::AppServicesError(AppServices::AppServicesError::Case::sessionNotFound);
    if (sync && !sync->mayTranscribe(session)) return finish(Ending::stopped);
    const auto pack = context.models.packs->installedPack(stored->language);
    if (!pack) throw JobCenterError(JobCenterError::Case::noLanguagePack);

    std::optional<double> expected;
    if (const auto speed = platform_.speeds ? platform_.speeds->speed(pack->id) : std::nullopt)
      expected = stored->durationSeconds * speed->minutesPerHour / 60;
    progress([expected](JobProgress& p) {
      p.setExpectedTotalSeconds(expected);
      p.setPreparingModel(true);
    });
    // A platform without engines fails the job rather than the application.
    if (!platform_.engines) throw std::logic_error("this computer's platform gives no speech engines");
    auto engines = platform_.engines->engines(*pack, context.models, stop);
    progress([](JobProgress& p) { p.setPreparingModel(false); });

    auto gate = std::make_shared<RecognitionGate>(
        session, hold_, platform_.thermal, sync, platform_.thermalPollInterval,
        [progress](std::optional<ReviewUI::ProcessingPause> pause, bool slowed) {
          progress([pause, slowed](JobProgress& p) { p.setPause(pause, slowed); });
        });
    AppServices::JobOptions options;
    options.participants = request.declaredParticipants;
    options.sharesAudioAtSpeechCuts = context.sharesAudioAtSpeechCuts;
    const auto transcription = service.makeJob(session, *pack, engines, gate, options);

    // The job's events are read beside it and reach the progress in order,
    // all before the job's end does.
    std::thread reader([&] {
      while (const auto event = transcription->events().next())
        progress([event = *event](JobProgress& p) { p.apply(event); });
    });
    const auto started = std::chrono::steady_clock::now();
    try {
      if (request.division) {
        transcription->divideAgain(request.division->count, request.division->kept, stop);
      } else {
        transcription->run(stop);
      }
    } catch (...) {
      reader.join();
      throw;
    }
    reader.join();
    if (!request.division && request.stage == TolvaCore::JobStage::recorded) {
      const auto active = std::chrono::steady_clock::now() - started - gate->heldTime();
      addRealFigure(*pack, stored->durationSeconds, std::chrono::duration<double>(active).count());
    }
  } catch (const TolvaCore::CancellationError&) {
    ending = stop.stop_requested() ? Ending::stopped : Ending::interrupted;
  } catch (const JobCenterError&) {
    ending = Ending::missingPack;
  } catch (const std::exception&) {
    ending = Ending::failed;  // the progress shows it; the attempt is counted below
  }
  return finish(ending);
}

void JobCenter::addRealFigure(const LanguagePacks::LanguagePack& pack, double durationSeconds,
                              double activeSeconds) {
  if (!platform_.speeds || !(durationSeconds > 0)) return;
  auto record = platform_.speeds->record(pack.id);
  record.addRealFigure(activeSeconds / durationSeconds * 60);
  try {
    platform_.speeds->save(pack.id, record);
  } catch (const std::exception&) {
    // The transcript is stored; a lost figure only leaves estimates as they were.
  }
}

void JobCenter::jobEnded(Ending ending, std::uint64_t job) {
  if (!running_ || running_->number != job) return;
  running_->thread.join();
  const auto session = running_->sessionID;
  running_.reset();
  tick_.cancel();
  if (auto* progress = progressOf(session)) {
    switch (ending) {
      case Ending::finished: progress->end(JobProgress::Outcome::finished); break;
      case Ending::stopped:
      case Ending::interrupted: progress->end(JobProgress::Outcome::stopped); break;
      case Ending::failed: progress->end(JobProgress::Outcome::failed); break;
      case Ending::missingPack: progress->end(JobProgress::Outcome::failed, true); break;
    }
  }
  if (ending == Ending::interrupted) interrupted_.insert(session);
  if (onChange) onChange();
  startNext();
  for (auto& done : std::exchange(whenStopped_, {})) done();
}

}  // namespace tolva::JobCenter
