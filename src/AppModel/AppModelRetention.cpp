// Destroying the sound of approved recordings whose keeping period is over.
#include "AppModel/AppModel.hpp"

#include "AppModel/KeepingPeriod.hpp"
#include "TolvaCore/Calendar.hpp"

namespace tolva::AppModel {

std::vector<Records::RetentionDue> AppModel::keepingPeriodsDue(Records::RecordsStore& records,
                                                               const AppSettings& settings, TolvaCore::Date now) {
  auto due = records.retentionDue(keepingDefaults(settings), now, TolvaCore::Calendar::current());
  if (settings.featurePolicy().appliesRetention || due.empty()) return due;
  return dueInUse(std::move(due), records.folders(), settings.appUse);
}

void AppModel::applyKeepingPeriods(Done done) {
  if (!environment_) return done();
  offMainThread(
      [records = environment_->records, settings = settings_, now = platform_.wallClock->currentDate()](
          TolvaCore::StopToken) { return keepingPeriodsDue(*records, settings, now); },
      [this, done](ScreenRuntime::Outcome<std::vector<Records::RetentionDue>> due) {
        // An unreadable list destroys nothing; the next unlock looks again.
        if (!due.succeeded()) return done();
        destroyDueSound(std::move(due.value()), 0, done);
      });
}

void AppModel::destroyDueSound(std::vector<Records::RetentionDue> due, std::size_t next, Done done) {
  if (next >= due.size() || !environment_) return done();
  const auto session = due[next].sessionID;
  // A job working on the recording protects it until a later unlock.
  if (jobs().isQueuedOrRunning(session)) return destroyDueSound(std::move(due), next + 1, done);
  offMainThread(
      [environment = *environment_, session, now = platform_.wallClock->currentDate()](TolvaCore::StopToken) {
        const auto files = environment.records->destroyAudio(session, now);
        removeSoundFiles({files}, environment.audio);
      },
      [this, due, next, done](ScreenRuntime::Outcome<void>) {
        // A failure keeps that recording's sound; the others still go.
        destroyDueSound(due, next + 1, done);
      });
}

}  // namespace tolva::AppModel
