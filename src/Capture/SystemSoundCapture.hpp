#pragma once
#include "Capture/CaptureSource.hpp"
#include "SystemAudio/SystemAudioTap.hpp"

#include <thread>

namespace tolva::Capture {

// The sound of other applications through a system sound tap, delivered as
// blocks like the microphone's. For a one-application target it also checks
// every 2 seconds whether the application's set of sound processes still
// equals the tapped one, and signals a configuration change of the run on
// the first difference. Starts once only (its tap refuses a second start).
class SystemSoundCapture final : public CaptureSource {
 public:
  static constexpr double helperCheckSeconds = 2.0;

  SystemSoundCapture(std::shared_ptr<SystemAudio::SystemAudioTap> tap, const Platform::AudioHost& host,
                     const TolvaCore::Clock& continuousClock);
  ~SystemSoundCapture() override;

  // Throws the tap's SystemAudioError; nothing runs after a failure.
  void start(std::int64_t runID, std::shared_ptr<CaptureStream> stream) override;
  void stop() override;

 private:
  std::shared_ptr<SystemAudio::SystemAudioTap> tap_;
  const Platform::AudioHost& host_;
  const TolvaCore::Clock& clock_;
  std::jthread helperCheck_;
};

}  // namespace tolva::Capture
