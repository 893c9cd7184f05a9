#include "ReviewUI/Samples/SampleProcessingJob.hpp"

#include "ReviewUI/Samples/SampleTriage.hpp"
#include "ScreenRuntime/ModelProperty.hpp"

namespace tolva::ReviewUI {

using ScreenRuntime::assignProperty;
using TolvaCore::JobStage;

namespace {

// A session of 148 recognition parts, 61 of them done.
SampleProcessingJob::Snapshot recognizing(double secondsRemaining) {
  return {JobStage::recognizing, 61, 148, secondsRemaining, std::nullopt, false, therapySessionTriage()};
}

}  // namespace

SampleProcessingJob::SampleProcessingJob(Snapshot snapshot, QObject* parent)
    : QObject(parent), snapshot_(std::move(snapshot)) {}

std::unique_ptr<SampleProcessingJob> SampleProcessingJob::starting() {
  return std::make_unique<SampleProcessingJob>(Snapshot{JobStage::triaged, 0, 0, std::nullopt, std::nullopt, false, std::nullopt});
}

std::unique_ptr<SampleProcessingJob> SampleProcessingJob::transcribing() {
  return std::make_unique<SampleProcessingJob>(recognizing(228));
}

std::unique_ptr<SampleProcessingJob> SampleProcessingJob::slowedForHeat() {
  auto snapshot = recognizing(340);
  snapshot.isSlowedForHeat = true;
  return std::make_unique<SampleProcessingJob>(std::move(snapshot));
}

std::unique_ptr<SampleProcessingJob> SampleProcessingJob::paused(ProcessingPause pause) {
  auto snapshot = recognizing(228);
  snapshot.pause = pause;
  return std::make_unique<SampleProcessingJob>(std::move(snapshot));
}

std::unique_ptr<SampleProcessingJob> SampleProcessingJob::finished() {
  return std::make_unique<SampleProcessingJob>(
      Snapshot{JobStage::readyForReview, 148, 148, std::nullopt, std::nullopt, false, therapySessionTriage()});
}

double SampleProcessingJob::fraction() const {
  return ProcessingProgress::fraction(snapshot_.stage, snapshot_.chunksDone, snapshot_.chunksTotal, 0);
}

void SampleProcessingJob::setStage(JobStage stage) {
  if (assignProperty(this, &SampleProcessingJob::stageChanged, snapshot_.stage, stage)) emit fractionChanged();
}

void SampleProcessingJob::setChunksDone(std::int64_t count) {
  if (assignProperty(this, &SampleProcessingJob::chunksDoneChanged, snapshot_.chunksDone, count))
    emit fractionChanged();
}

void SampleProcessingJob::setChunksTotal(std::int64_t count) {
  if (assignProperty(this, &SampleProcessingJob::chunksTotalChanged, snapshot_.chunksTotal, count))
    emit fractionChanged();
}

void SampleProcessingJob::setEstimatedSecondsRemaining(std::optional<double> seconds) {
  assignProperty(this, &SampleProcessingJob::secondsRemainingChanged, snapshot_.estimatedSecondsRemaining, seconds);
}

void SampleProcessingJob::setPause(std::optional<ProcessingPause> pause) {
  assignProperty(this, &SampleProcessingJob::pauseChanged, snapshot_.pause, pause);
}

void SampleProcessingJob::setSlowedForHeat(bool slowed) {
  assignProperty(this, &SampleProcessingJob::isSlowedForHeatChanged, snapshot_.isSlowedForHeat, slowed);
}

void SampleProcessingJob::setTriageReport(std::optional<TolvaCore::TriageReport> report) {
  assignProperty(this, &SampleProcessingJob::triageReportChanged, snapshot_.triageReport, std::move(report));
}

}  // namespace tolva::ReviewUI
