#pragma once
#include "ReviewUI/ProcessingProgress.hpp"

#include <QObject>

#include <memory>

namespace tolva::ReviewUI {

// A transcription job that stands still: one fixed snapshot of a job's
// progress, so that the processing screen can be shown in each of its
// situations without running a job. It changes only when assigned; each
// assignment signals only a real change. The application never uses it.
// Main thread only.
class SampleProcessingJob final : public QObject, public ProcessingJobSource {
  Q_OBJECT

 public:
  struct Snapshot {
    TolvaCore::JobStage stage = TolvaCore::JobStage::recorded;
    std::int64_t chunksDone = 0;
    std::int64_t chunksTotal = 0;
    std::optional<double> estimatedSecondsRemaining;
    std::optional<ProcessingPause> pause;
    bool isSlowedForHeat = false;
    std::optional<TolvaCore::TriageReport> triageReport;
  };

  explicit SampleProcessingJob(Snapshot snapshot, QObject* parent = nullptr);

  // The ready-made situations; the later four carry the sample therapy
  // session's triage (therapySessionTriage).
  static std::unique_ptr<SampleProcessingJob> starting();
  static std::unique_ptr<SampleProcessingJob> transcribing();
  static std::unique_ptr<SampleProcessingJob> slowedForHeat();
  static std::unique_ptr<SampleProcessingJob> paused(ProcessingPause pause);
  static std::unique_ptr<SampleProcessingJob> finished();

  TolvaCore::JobStage stage() const override { return snapshot_.stage; }
  // From the stage and the chunks, with no progress inside the stage.
  double fraction() const override;
  std::int64_t chunksDone() const override { return snapshot_.chunksDone; }
  std::int64_t chunksTotal() const override { return snapshot_.chunksTotal; }
  std::optional<double> secondsRemaining() const override { return snapshot_.estimatedSecondsRemaining; }
  std::optional<ProcessingPause> pause() const override { return snapshot_.pause; }
  bool isSlowedForHeat() const override { return snapshot_.isSlowedForHeat; }
  bool isPreparingModel() const override { return false; }
  std::optional<TolvaCore::TriageReport> triageReport() const override { return snapshot_.triageReport; }

  void setStage(TolvaCore::JobStage stage);
  void setChunksDone(std::int64_t count);
  void setChunksTotal(std::int64_t count);
  void setEstimatedSecondsRemaining(std::optional<double> seconds);
  void setPause(std::optional<ProcessingPause> pause);
  void setSlowedForHeat(bool slowed);
  void setTriageReport(std::optional<TolvaCore::TriageReport> report);

 signals:
  void stageChanged();
  void chunksDoneChanged();
  void chunksTotalChanged();
  // With any change of the stage or the chunks.
  void fractionChanged();
  void secondsRemainingChanged();
  void pauseChanged();
  void isSlowedForHeatChanged();
  void triageReportChanged();

 private:
  Snapshot snapshot_;
};

}  // namespace tolva::ReviewUI
