// One review model per opened recording, and where an unfinished
// recording's transcript stands.
#include "SessionReview/ReviewModel.hpp"

#include "AppModel/AppModel.hpp"

#include "AppModel/ThisDevice.hpp"

#include <QPointer>

#include <algorithm>

namespace tolva::AppModel {

namespace {

bool isUnfinishedIn(const std::vector<Records::JobResumePoint>& points, const TolvaCore::Uuid& session) {
  return std::any_of(points.begin(), points.end(), [&](const auto& point) { return point.sessionID == session; });
}

}  // namespace

SessionReview::ReviewModel* AppModel::review(const TolvaCore::Uuid& session) {
  if (const auto found = reviews_.find(session); found != reviews_.end()) return found->second;
  const auto onPath = reviewedSessions(path_);
  if (std::find(onPath.begin(), onPath.end(), session) == onPath.end() || !environment_) return nullptr;
  // The callbacks hold the application model weakly: a review may outlive it.
  const QPointer<AppModel> self(this);
  SessionReview::ReviewEnvironment reviewEnvironment{environment_->records,
                                                     std::make_shared<AppServices::AudioStore>(environment_->audio),
                                                     platform_.output.get(), &calls_, platform_.wallClock.get(),
                                                     TolvaCore::Calendar::current()};
  auto prepareSound = [self](const TolvaCore::Uuid& id, std::function<void(SessionReview::SoundForPlayback)> answer) {
    if (!self) return answer(SessionReview::SoundForPlayback::ready);
    self->syncCoordinator().prepareSound(id, [answer](bool ready) {
      answer(ready ? SessionReview::SoundForPlayback::ready : SessionReview::SoundForPlayback::noConnection);
    });
  };
  auto isUsedByJob = [self, session] { return self && self->jobs().isQueuedOrRunning(session); };
  auto onChange = [self] {
    if (self) self->libraryDidChange();
  };
  auto* model = new SessionReview::ReviewModel(session, std::move(reviewEnvironment), std::move(prepareSound),
                                               std::move(isUsedByJob), std::move(onChange));
  reviews_.emplace(session, model);
  return model;
}

void AppModel::closeReview(const TolvaCore::Uuid& session) {
  const auto found = reviews_.find(session);
  if (found == reviews_.end()) return;
  auto* model = found->second;
  reviews_.erase(found);
  // The scratch copy stays while a job still reads it.
  model->close(jobs().isQueuedOrRunning(session));
  // Its queued changes and answers still run; it goes once they have.
  model->afterQueuedChanges([this, model] {
    QMetaObject::invokeMethod(this, [model] { delete model; }, Qt::QueuedConnection);
  });
}

void AppModel::closeReviewsOffPath() {
  const auto onPath = reviewedSessions(path_);
  std::vector<TolvaCore::Uuid> off;
  for (const auto& [session, model] : reviews_)
    if (std::find(onPath.begin(), onPath.end(), session) == onPath.end()) off.push_back(session);
  for (const auto& session : off) closeReview(session);
}

void AppModel::closeAllReviews() {
  while (!reviews_.empty()) closeReview(reviews_.begin()->first);
}

void AppModel::transcriptStanding(const TolvaCore::Uuid& session, std::function<void(TranscriptStanding)> answer) {
  const QPointer<AppModel> self(this);
  syncCoordinator().transcriptWait(session, [self, session, answer](std::optional<TranscriptWaiting> wait) {
    if (!self) return answer({TranscriptStanding::Here{}});
    if (wait) return answer({*wait});
    const auto* environment = self->environment();
    const bool isQueuedHere = self->jobs().isQueuedOrRunning(session);
    std::optional<AppEnvironment> open;
    if (environment) open = *environment;
    self->offMainThread(
        [open, session, isQueuedHere, speeds = self->platform_.jobs.speeds, facts = self->platform_.systemFacts,
         language = self->settings_.defaultLanguage](TolvaCore::StopToken) {
          StandingFacts standing;
          standing.isQueuedOrRunningHere = isQueuedHere;
          if (open) standing.tier = assessThisDevice(*open->models.packs, speeds.get(), *facts, language).tier;
          if (!open || isQueuedHere || standing.tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly)
            return decideStanding(standing);
          try {
            standing.session = open->records->session(session);
          } catch (...) {
            // An unreadable session counts as transcribed here.
          }
          try {
            standing.isUnfinishedHere = isUnfinishedIn(open->records->unfinishedJobs(), session);
          } catch (...) {
            standing.isUnfinishedHere = true;
          }
          return decideStanding(standing);
        },
        [answer](ScreenRuntime::Outcome<TranscriptStanding> standing) {
          answer(standing.succeeded() ? standing.value() : TranscriptStanding{TranscriptStanding::Here{}});
        });
  });
}

void AppModel::isUnfinishedHere(const TolvaCore::Uuid& session, std::function<void(bool)> answer) {
  if (!environment_) return answer(true);
  offMainThread([records = environment_->records](TolvaCore::StopToken) { return records->unfinishedJobs(); },
                [session, answer](ScreenRuntime::Outcome<std::vector<Records::JobResumePoint>> points) {
                  answer(!points.succeeded() || isUnfinishedIn(points.value(), session));
                });
}

}  // namespace tolva::AppModel
