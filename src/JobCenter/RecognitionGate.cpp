#include "JobCenter/RecognitionGate.hpp"

#include "JobCenter/ThermalPolicy.hpp"

namespace tolva::JobCenter {

RecognitionGate::RecognitionGate(TolvaCore::Uuid session, std::shared_ptr<BackgroundHold> hold,
                                 std::shared_ptr<const Platform::ThermalState> thermal,
                                 std::shared_ptr<TolvaSync::TranscriptionGate> sync,
                                 std::chrono::milliseconds pollInterval, StateReport onState)
    : session_(session),
      hold_(std::move(hold)),
      thermal_(std::move(thermal)),
      sync_(std::move(sync)),
      pollInterval_(pollInterval),
      onState_(std::move(onState)) {}

void RecognitionGate::waitUntilOpen(const TolvaCore::StopToken& stop) {
  for (;;) {
    TolvaCore::throwIfStopped(stop);
    if (sync_ && !sync_->shouldContinue(session_)) throw TolvaCore::CancellationError();
    const auto warmth = thermal_->current();
    auto pause = hold_->pause();
    if (!pause && ThermalPolicy::pauses(warmth)) pause = ReviewUI::ProcessingPause::phoneTooWarm;
    onState_(pause, ThermalPolicy::slows(warmth));
    if (!pause) return;
    const auto since = std::chrono::steady_clock::now();
    hold_->waitForChange(pollInterval_, stop);
    held_ += (std::chrono::steady_clock::now() - since).count();
  }
}

}  // namespace tolva::JobCenter
