#include "SamplePlayback.hpp"

#include <algorithm>

namespace tolva::TranscriptView {

SamplePlayback::SamplePlayback(double duration, QObject* parent) : QObject(parent), duration_(duration) {
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (currentTime() >= duration_) pause();
    emit moved();
  });
}

double SamplePlayback::currentTime() const {
  if (!timer_.isActive()) return startedAt_;
  return std::min(duration_, startedAt_ + rate_ * static_cast<double>(clock_.elapsed()) / 1000);
}

void SamplePlayback::play() {
  if (timer_.isActive()) return;
  if (startedAt_ >= duration_) startedAt_ = 0;
  clock_.start();
  timer_.start();
  emit moved();
}

void SamplePlayback::pause() {
  if (!timer_.isActive()) return;
  startedAt_ = currentTime();
  timer_.stop();
  emit moved();
}

void SamplePlayback::seek(double seconds) {
  startedAt_ = std::clamp(seconds, 0.0, duration_);
  if (timer_.isActive()) clock_.start();
  emit moved();
}

}  // namespace tolva::TranscriptView
