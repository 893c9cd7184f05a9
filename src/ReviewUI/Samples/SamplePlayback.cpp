#include "ReviewUI/Samples/SamplePlayback.hpp"

#include "ScreenRuntime/ModelProperty.hpp"

#include <algorithm>

namespace tolva::ReviewUI {

using ScreenRuntime::assignProperty;

namespace {
constexpr double tickSeconds = std::chrono::duration<double>(SamplePlayback::tick).count();
}

SamplePlayback::SamplePlayback(ScreenRuntime::ScreenClock& clock, double duration, double currentTime, double rate,
                               QObject* parent)
    : QObject(parent), clock_(clock), duration_(duration), currentTime_(currentTime), rate_(rate) {}

void SamplePlayback::play() {
  if (isPlaying_) return;
  setPlaying(true);
  scheduleTick();
}

void SamplePlayback::pause() {
  clockTick_.cancel();
  setPlaying(false);
}

void SamplePlayback::seek(double seconds) { setCurrentTime(std::clamp(seconds, 0.0, std::max(duration_, 0.0))); }

void SamplePlayback::setRate(double rate) { assignProperty(this, &SamplePlayback::rateChanged, rate_, rate); }

void SamplePlayback::setCurrentTime(double seconds) {
  assignProperty(this, &SamplePlayback::currentTimeChanged, currentTime_, seconds);
}

void SamplePlayback::setPlaying(bool playing) {
  assignProperty(this, &SamplePlayback::isPlayingChanged, isPlaying_, playing);
}

void SamplePlayback::scheduleTick() { clockTick_ = clock_.after(tick, this, [this] { advance(); }); }

void SamplePlayback::advance() {
  setCurrentTime(std::min(currentTime_ + rate_ * tickSeconds, duration_));
  // The clock ends at the end of the recording; playing again starts anew.
  if (currentTime_ >= duration_) {
    setPlaying(false);
    return;
  }
  scheduleTick();
}

}  // namespace tolva::ReviewUI
