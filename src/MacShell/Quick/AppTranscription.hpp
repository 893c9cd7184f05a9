#pragma once
#include "AppModel/AppModel.hpp"
#include "TranscriptView/TranscriptionControl.hpp"

#include <QObject>

#include <vector>

namespace tolva::MacShell {

// The recording detail's transcription control over the application model
// and its job center. Reports a change whenever a job is added, removed or
// moves. Main thread only; `app` outlives it.
class AppTranscription final : public QObject, public TranscriptView::TranscriptionControl {
  Q_OBJECT

 public:
  explicit AppTranscription(AppModel::AppModel& app, QObject* parent = nullptr);

  std::optional<TranscriptView::JobFacts> job(const TolvaCore::Uuid& session) const override;
  bool isQueuedOrRunning(const TolvaCore::Uuid& session) const override;
  void forgetProgress(const TolvaCore::Uuid& session) override;
  void stop(const TolvaCore::Uuid& session) override;
  void startTranscription(const TolvaCore::Uuid& session) override;
  void changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count) override;

 private:
  void followJobs();
  void changed();

  AppModel::AppModel& app_;
  std::vector<QMetaObject::Connection> jobs_;
};

}  // namespace tolva::MacShell
