#include "MacShell/Quick/AppTranscription.hpp"

#include "JobCenter/JobCenter.hpp"

#include <QPointer>

namespace tolva::MacShell {

using TranscriptView::JobFacts;

namespace {

JobFacts::Outcome outcomeOf(JobCenter::JobProgress::Outcome outcome) {
  using Outcome = JobCenter::JobProgress::Outcome;
  switch (outcome) {
    case Outcome::waiting: return JobFacts::Outcome::waiting;
    case Outcome::running: return JobFacts::Outcome::running;
    case Outcome::finished: return JobFacts::Outcome::finished;
    case Outcome::stopped: return JobFacts::Outcome::stopped;
    case Outcome::failed: break;
  }
  return JobFacts::Outcome::failed;
}

}  // namespace

AppTranscription::AppTranscription(AppModel::AppModel& app, QObject* parent) : QObject(parent), app_(app) {
  connect(&app_.jobs(), &JobCenter::JobCenter::progressChanged, this, [this] {
    followJobs();
    changed();
  });
  followJobs();
}

// The center announces only added and removed entries; each entry its moves.
void AppTranscription::followJobs() {
  for (const auto& connection : jobs_) disconnect(connection);
  jobs_.clear();
  for (const auto& [session, progress] : app_.jobs().progress())
    jobs_.push_back(connect(progress.get(), &JobCenter::JobProgress::changed, this, &AppTranscription::changed));
}

void AppTranscription::changed() {
  if (onChange) onChange();
}

std::optional<JobFacts> AppTranscription::job(const TolvaCore::Uuid& session) const {
  const auto* progress = app_.jobs().progressOf(session);
  if (!progress) return std::nullopt;
  return JobFacts{outcomeOf(progress->outcome()), progress->isMissingLanguagePack(), progress->fraction(),
                  progress->secondsRemaining(), progress->pause()};
}

bool AppTranscription::isQueuedOrRunning(const TolvaCore::Uuid& session) const {
  return app_.jobs().isQueuedOrRunning(session);
}

void AppTranscription::forgetProgress(const TolvaCore::Uuid& session) { app_.jobs().forgetProgress(session); }

void AppTranscription::stop(const TolvaCore::Uuid& session) { app_.jobs().stop(session); }

void AppTranscription::startTranscription(const TolvaCore::Uuid& session) {
  app_.startTranscription(session, [self = QPointer<AppTranscription>(this)] {
    if (self) self->changed();
  });
}

void AppTranscription::changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count) {
  app_.changeSpeakerCount(session, count);
}

}  // namespace tolva::MacShell
