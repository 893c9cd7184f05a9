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

}  // namespace tolva::AppModel
