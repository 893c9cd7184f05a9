#include "JobCenter/JobProgress.hpp"

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace tolva::JobCenter {

using TolvaCore::JobStage;

JobProgress::JobProgress(JobStage stage, const ScreenRuntime::ScreenClock& clock, QObject* parent)
    : QObject(parent), clock_(&clock), stage_(stage) {
  reportOverall();
}

void JobProgress::start() {
  outcome_ = Outcome::running;
  emit changed();
}

void JobProgress::setExpectedTotalSeconds(std::optional<double> seconds) {
  expectedTotalSeconds_ = seconds;
  emit changed();
}

void JobProgress::setPreparingModel(bool preparing) {
  if (isPreparingModel_ == preparing) return;
  isPreparingModel_ = preparing;
  emit changed();
}

void JobProgress::reportOverall() {
  heartbeat_.report(ReviewUI::ProcessingProgress::fraction(stage_, chunksDone_, chunksTotal_, stageFraction_));
}

void JobProgress::apply(const JobEngine::JobEvent& event) {
  std::visit(
      [&](const auto& value) {
        using Event = std::decay_t<decltype(value)>;
        using JobEngine::JobEvent;
        if constexpr (std::is_same_v<Event, JobEvent::StageStarted>) {
          // A stage done again (conditioning inside separation) does not
          // move the shown stage back.
          if (value.stage > stage_) {
            stage_ = value.stage;
            stageFraction_ = 0;
          }
          if (value.stage == JobStage::recognizing && !recognitionStart_) recognitionStart_ = clock_->now();
        } else if constexpr (std::is_same_v<Event, JobEvent::StageProgress>) {
          if (value.stage == stage_) stageFraction_ = value.fraction;
        } else if constexpr (std::is_same_v<Event, JobEvent::ChunkFinished>) {
          stage_ = std::max(stage_, JobStage::recognizing);
          if (!chunksBeforeRun_) chunksBeforeRun_ = std::max<std::int64_t>(0, value.done - 1);
          chunksDone_ = value.done;
          chunksTotal_ = value.total;
        } else {
          stage_ = JobStage::readyForReview;
        }
      },
      event.value);
  reportOverall();
  emit changed();
}

void JobProgress::setPause(std::optional<ReviewUI::ProcessingPause> pause, bool slowedForHeat) {
  if (pause == pause_ && slowedForHeat == isSlowedForHeat_) return;
  const auto now = clock_->now();
  if (pause_ && !pause && pausedSince_) {
    pausedBefore_ += now - *pausedSince_;
    pausedSince_.reset();
  } else if (!pause_ && pause) {
    pausedSince_ = now;
  }
  pause_ = pause;
  isSlowedForHeat_ = slowedForHeat;
  emit changed();
}

void JobProgress::tick() {
  if (pause_ || outcome_ != Outcome::running) return;
  heartbeat_.tick();
  emit changed();
}

void JobProgress::end(Outcome outcome, bool missingLanguagePack) {
  outcome_ = outcome;
  isMissingLanguagePack_ = missingLanguagePack;
  pause_.reset();
  pausedSince_.reset();
  isPreparingModel_ = false;
  emit changed();
}

double JobProgress::pausedSecondsSince(Instant from) const {
  auto paused = pausedBefore_;
  if (pausedSince_) paused += clock_->now() - std::max(*pausedSince_, from);
  return std::chrono::duration<double>(paused).count();
}

std::optional<double> JobProgress::secondsRemaining() const {
  if (stage_ == JobStage::readyForReview) return std::nullopt;
  if (recognitionStart_ && chunksBeforeRun_) {
    const double elapsed = std::chrono::duration<double>(clock_->now() - *recognitionStart_).count() -
                           pausedSecondsSince(*recognitionStart_);
    if (auto measured = ReviewUI::ProcessingEstimate::secondsRemaining(
            chunksDone_ - *chunksBeforeRun_, chunksTotal_ - *chunksBeforeRun_, elapsed))
      return measured;
  }
  return ReviewUI::ProcessingEstimate::secondsRemaining(expectedTotalSeconds_, fraction());
}

QVariant JobProgress::secondsRemainingValue() const {
  const auto seconds = secondsRemaining();
  return seconds ? QVariant(*seconds) : QVariant();
}

}  // namespace tolva::JobCenter
