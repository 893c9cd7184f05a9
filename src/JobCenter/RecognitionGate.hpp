#pragma once
#include "JobCenter/BackgroundHold.hpp"
#include "JobEngine/JobGate.hpp"
#include "Platform/ThermalState/ThermalState.hpp"
#include "ReviewUI/ProcessingProgress.hpp"
#include "TolvaCore/Uuid.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tolva::JobCenter {

// The gate a job center's job passes before every recognition step. It
// holds the job while the background hold asks for a pause or the computer
// is too warm, looking at the warmth again every `pollInterval` and at the
// hold whenever it changes; it stops the job when sync says another device
// transcribes the session. Each answer goes to `onState` (pause and
// slowed-for-heat), from the job's thread.
class RecognitionGate final : public JobEngine::JobGate {
 public:
  using StateReport = std::function<void(std::optional<ReviewUI::ProcessingPause> pause, bool slowedForHeat)>;

  RecognitionGate(TolvaCore::Uuid session, std::shared_ptr<BackgroundHold> hold,
                  std::shared_ptr<const Platform::ThermalState> thermal,
                  std::shared_ptr<TolvaSync::TranscriptionGate> sync, std::chrono::milliseconds pollInterval,
                  StateReport onState);

  // Throws CancellationError when `stop` is requested or sync says the
  // transcription should not go on.
  void waitUntilOpen(const TolvaCore::StopToken& stop) override;

  // The time the job has been held here so far.
  std::chrono::steady_clock::duration heldTime() const { return std::chrono::steady_clock::duration(held_.load()); }

 private:
  TolvaCore::Uuid session_;
  std::shared_ptr<BackgroundHold> hold_;
  std::shared_ptr<const Platform::ThermalState> thermal_;
  std::shared_ptr<TolvaSync::TranscriptionGate> sync_;
  std::chrono::milliseconds pollInterval_;
  StateReport onState_;
  std::atomic<std::chrono::steady_clock::rep> held_{0};
};

}  // namespace tolva::JobCenter
