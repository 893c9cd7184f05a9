#pragma once
#include "JobCenter/ProgressHeartbeat.hpp"
#include "JobEngine/JobEvent.hpp"
#include "ReviewUI/ProcessingProgress.hpp"
#include "ScreenRuntime/ScreenClock.hpp"

#include <QObject>
#include <QVariant>

#include <optional>

namespace tolva::JobCenter {

// The observable progress of one job the job center holds, as the screens
// read it: its outcome, its fraction smoothed by the heartbeat, and the time
// left. Fed by the job center on the main thread; main thread only.
class JobProgress final : public QObject, public ReviewUI::ProcessingJobSource {
  Q_OBJECT
  Q_PROPERTY(int outcome READ outcomeValue NOTIFY changed)
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QVariant secondsRemaining READ secondsRemainingValue NOTIFY changed)
  Q_PROPERTY(bool isMissingLanguagePack READ isMissingLanguagePack NOTIFY changed)

 public:
  enum class Outcome { waiting, running, finished, stopped, failed };

  // A job that counts as having reached `stage`, waiting.
  JobProgress(TolvaCore::JobStage stage, const ScreenRuntime::ScreenClock& clock, QObject* parent = nullptr);

  Outcome outcome() const { return outcome_; }
  bool isMissingLanguagePack() const { return isMissingLanguagePack_; }

  TolvaCore::JobStage stage() const override { return stage_; }
  // The heartbeat's shown fraction; 1 once the job has reached review.
  double fraction() const override { return heartbeat_.shown(); }
  std::int64_t chunksDone() const override { return chunksDone_; }
  std::int64_t chunksTotal() const override { return chunksTotal_; }
  // None once ready for review; else the time left measured from the chunks
  // of this run (without paused time) when there is one, else the expected
  // total times the part not done yet.
  std::optional<double> secondsRemaining() const override;
  std::optional<ReviewUI::ProcessingPause> pause() const override { return pause_; }
  bool isSlowedForHeat() const override { return isSlowedForHeat_; }
  bool isPreparingModel() const override { return isPreparingModel_; }
  // Not followed: the job's events do not carry the triage report.
  std::optional<TolvaCore::TriageReport> triageReport() const override { return std::nullopt; }

  // What the job center tells it.
  void start();
  void setExpectedTotalSeconds(std::optional<double> seconds);
  void setPreparingModel(bool preparing);
  void apply(const JobEngine::JobEvent& event);
  void setPause(std::optional<ReviewUI::ProcessingPause> pause, bool slowedForHeat);
  // A heartbeat tick; nothing while paused.
  void tick();
  void end(Outcome outcome, bool missingLanguagePack = false);

 signals:
  void changed();

 private:
  using Instant = ScreenRuntime::ScreenClock::Instant;

  int outcomeValue() const { return static_cast<int>(outcome_); }
  QVariant secondsRemainingValue() const;
  void reportOverall();
  double pausedSecondsSince(Instant from) const;

  const ScreenRuntime::ScreenClock* clock_;
  Outcome outcome_ = Outcome::waiting;
  bool isMissingLanguagePack_ = false;
  TolvaCore::JobStage stage_;
  double stageFraction_ = 0;
  std::int64_t chunksDone_ = 0;
  std::int64_t chunksTotal_ = 0;
  std::optional<ReviewUI::ProcessingPause> pause_;
  bool isSlowedForHeat_ = false;
  bool isPreparingModel_ = false;
  std::optional<double> expectedTotalSeconds_;
  ProgressHeartbeat heartbeat_;
  // This run's recognition: when it began, the chunks stored before it,
  // and the time spent paused since.
  std::optional<Instant> recognitionStart_;
  std::optional<std::int64_t> chunksBeforeRun_;
  ScreenRuntime::ScreenClock::Duration pausedBefore_{};
  std::optional<Instant> pausedSince_;
};

}  // namespace tolva::JobCenter
