#pragma once
#include "SettingsUI/VoiceEnrolling.hpp"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

namespace tolva::SettingsUI {

// A voice sample without a microphone, for the gallery and tests: each
// `tick` of real time adds `secondsPerTick` to the elapsed time, with a
// level that swings between 0.35 and 0.65, until 120 seconds are reached.
// With a `failure`, every `record` throws it. Safe from any thread;
// operations run one at a time.
class SampleVoiceEnroller final : public VoiceEnrolling {
 public:
  SampleVoiceEnroller(std::chrono::milliseconds tick, double secondsPerTick,
                      std::optional<VoiceEnrolmentFailure> failure = std::nullopt);
  ~SampleVoiceEnroller() override;

  // Ends the stream of a recording still running and starts a new one.
  std::shared_ptr<VoiceEnrolmentUpdates> record() override;
  // Ends the recording and keeps it; never fails.
  void saveSample() override;
  void cancelSample() override;

  bool hasSample() const;

  // The update after `count` ticks.
  static VoiceEnrolmentUpdate update(int count, double secondsPerTick);

 private:
  const std::chrono::milliseconds tick_;
  const double secondsPerTick_;
  const std::optional<VoiceEnrolmentFailure> failure_;
  mutable std::mutex mutex_;
  std::jthread generator_;
  bool hasSample_ = false;
};

}  // namespace tolva::SettingsUI
