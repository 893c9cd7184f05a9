// Putting a stored recording back into the transcription queue.
#include "AppModel/AppModel.hpp"

#include <algorithm>

namespace tolva::AppModel {

void AppModel::startTranscription(const TolvaCore::Uuid& session, Done done) {
  const auto finish = [done] {
    if (done) done();
  };
  if (jobs().isQueuedOrRunning(session) || !environment_) return finish();
  // Sync is not available in this build, so this device transcribes every
  // recording of its own library: no gate to ask.
  offMainThread(
      [records = environment_->records, session](TolvaCore::StopToken) -> std::optional<TolvaCore::JobStage> {
        const auto stored = records->session(session);
        if (!stored || stored->stage == TolvaCore::JobStage::readyForReview) return std::nullopt;
        bool unfinishedHere = true;
        try {
          const auto unfinished = records->unfinishedJobs();
          unfinishedHere = std::any_of(unfinished.begin(), unfinished.end(),
                                       [&](const auto& point) { return point.sessionID == session; });
        } catch (...) {
          // An unreadable list counts the recording as unfinished here.
        }
        if (!unfinishedHere) return std::nullopt;
        return stored->stage;
      },
      [this, session, finish](ScreenRuntime::Outcome<std::optional<TolvaCore::JobStage>> stage) {
        if (stage.succeeded() && stage.value())
          jobs().enqueue({session, std::nullopt, *stage.value(), std::nullopt});
        finish();
      });
}

void AppModel::changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count, Done done) {
  const auto finish = [done] {
    if (done) done();
  };
  if (!environment_) return finish();
  offMainThread([records = environment_->records, session](TolvaCore::StopToken) { return records->session(session); },
                [this, session, count, finish](ScreenRuntime::Outcome<std::optional<Records::Session>> stored) {
                  if (!stored.succeeded() || !stored.value()) return finish();
                  if (stored.value()->audioDestroyedAt) {
                    setNotice(Notice::soundDeleted);
                    return finish();
                  }
                  syncCoordinator().prepareSound(session, [this, session, count, finish](bool ready) {
                    if (!ready) {
                      setNotice(Notice::soundInICloudOnly);
                      return finish();
                    }
                    // The running job would divide with the old count.
                    if (jobs().isQueuedOrRunning(session)) return finish();
                    divideAgain(session, count, finish);
                  });
                });
}

void AppModel::divideAgain(const TolvaCore::Uuid& session, std::int64_t count, Done done) {
  closeReview(session);
  offMainThread(
      [records = environment_->records, session, count, now = platform_.wallClock->currentDate()](TolvaCore::StopToken) {
        return records->beginDivision(session, count, now);
      },
      [this, session, count, done](ScreenRuntime::Outcome<std::set<TolvaCore::Uuid>> kept) {
        if (!kept.succeeded()) {
          setNotice(Notice::saveFailed);
          return done();
        }
        jobs().enqueue({session, count, TolvaCore::JobStage::speechDetected, JobCenter::JobCenter::Division{count, kept.value()}});
        syncCoordinator().scheduleSync();
        refreshLibrary();
        showProcessing(session);
        done();
      });
}

void AppModel::transcribeHere(const TolvaCore::Uuid& session, Done done) {
  syncCoordinator().transcribeHere(session, [this, done] {
    syncCoordinator().scheduleSync();
    refreshLibrary();
    if (done) done();
  });
}

void AppModel::showProcessing(const TolvaCore::Uuid& session) {
  auto path = path_;
  std::erase_if(path, [&](const Route& route) {
    if (const auto* review = std::get_if<Routes::Review>(&route)) return review->id == session;
    if (const auto* quality = std::get_if<Routes::Quality>(&route)) return quality->id == session;
    return false;
  });
  setPath(std::move(path));
  appendRoute(Routes::Processing{session});
}

}  // namespace tolva::AppModel
