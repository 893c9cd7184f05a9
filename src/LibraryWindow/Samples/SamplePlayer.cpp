#include "LibraryWindow/Samples/SamplePlayer.hpp"

#include <algorithm>

namespace tolva::LibraryWindow {

SamplePlayer::SamplePlayer(double positionSeconds, double durationSeconds, QObject* parent)
    : PlaybackControlling(parent), position_(positionSeconds), duration_(durationSeconds) {
  ticker_.setInterval(1000);
  ticker_.setTimerType(Qt::PreciseTimer);
  connect(&ticker_, &QTimer::timeout, this, &SamplePlayer::tick);
}

void SamplePlayer::togglePlayback() {
  isPlaying_ = !isPlaying_;
  // A new play starts a fresh second, as a new ticker would.
  ticker_.stop();
  if (isPlaying_) ticker_.start();
  emit playbackChanged();
}

void SamplePlayer::seek(double seconds) {
  const double position = std::clamp(seconds, 0.0, duration_);
  if (position == position_) return;
  position_ = position;
  emit playbackChanged();
}

void SamplePlayer::tick() {
  const double next = std::min(position_ + 1, duration_);
  if (next == position_) return;
  position_ = next;
  emit playbackChanged();
}

}  // namespace tolva::LibraryWindow
