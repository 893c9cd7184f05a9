#include "SettingsUI/Samples/SampleVoiceEnroller.hpp"

#include <cmath>
#include <condition_variable>

namespace tolva::SettingsUI {

namespace {

constexpr double longestSampleSeconds = 120;

void feed(const std::shared_ptr<VoiceEnrolmentUpdates>& updates, std::chrono::milliseconds tick,
          double secondsPerTick, const std::stop_token& stop) {
  std::mutex sleeping;
  std::condition_variable_any wake;
  for (int count = 0; !stop.stop_requested() && secondsPerTick * count < longestSampleSeconds;) {
    if (tick.count() > 0) {
      std::unique_lock lock(sleeping);
      // A stop ends the wait early and is no failure.
      wake.wait_for(lock, stop, tick, [] { return false; });
      if (stop.stop_requested()) break;
    }
    updates->yield(SampleVoiceEnroller::update(++count, secondsPerTick));
  }
  updates->finish();
}

}  // namespace

SampleVoiceEnroller::SampleVoiceEnroller(std::chrono::milliseconds tick, double secondsPerTick,
                                         std::optional<VoiceEnrolmentFailure> failure)
    : tick_(tick), secondsPerTick_(secondsPerTick), failure_(failure) {}

SampleVoiceEnroller::~SampleVoiceEnroller() { cancelSample(); }

VoiceEnrolmentUpdate SampleVoiceEnroller::update(int count, double secondsPerTick) {
  return {secondsPerTick * count, std::abs(std::sin(0.9 * count)) * 0.3 + 0.35};
}

std::shared_ptr<VoiceEnrolmentUpdates> SampleVoiceEnroller::record() {
  std::lock_guard lock(mutex_);
  if (failure_) throw VoiceEnrolmentError(*failure_);
  generator_ = {};
  auto updates = std::make_shared<VoiceEnrolmentUpdates>();
  generator_ = std::jthread([updates, tick = tick_, perTick = secondsPerTick_](std::stop_token stop) {
    feed(updates, tick, perTick, stop);
  });
  return updates;
}

void SampleVoiceEnroller::saveSample() {
  std::lock_guard lock(mutex_);
  generator_ = {};
  hasSample_ = true;
}

void SampleVoiceEnroller::cancelSample() {
  std::lock_guard lock(mutex_);
  generator_ = {};
}

bool SampleVoiceEnroller::hasSample() const {
  std::lock_guard lock(mutex_);
  return hasSample_;
}

}  // namespace tolva::SettingsUI
