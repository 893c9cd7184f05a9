#include "SoundTransfer/Published.hpp"

#include <vector>

namespace tolva::SoundTransfer {

SoundProgress Published::currentLocked() const {
  auto progress = settled_;
  if (!moving_) return progress;
  const auto recording = progress.recordings.find(moving_->sessionID);
  if (recording == progress.recordings.end()) return progress;
  if (moving_->sending) {
    recording->second.bytesInCloud += moving_->bytes;
    progress.bytesInCloud += moving_->bytes;
    if (round_.contains(moving_->sessionID)) progress.bytesSent += moving_->bytes;
  } else {
    recording->second.bytesHere += moving_->bytes;
  }
  return progress;
}

SoundProgress Published::current() const {
  std::lock_guard lock(mutex_);
  return currentLocked();
}

template <class Change>
void Published::change(Change change) {
  SoundProgress before, after;
  std::vector<std::shared_ptr<Queue>> observers;
  {
    std::lock_guard lock(mutex_);
    before = currentLocked();
    change();
    after = currentLocked();
    for (const auto& [id, queue] : observers_) observers.push_back(queue);
  }
  // Frequent progress reports often change nothing a screen shows.
  if (before == after) return;
  for (const auto& queue : observers) queue->yield(after);
}

void Published::settle(SoundProgress progress, std::set<TolvaCore::Uuid> round) {
  change([&] {
    settled_ = std::move(progress);
    round_ = std::move(round);
    moving_.reset();
  });
}

void Published::setMoving(std::optional<TolvaCore::Uuid> sessionID, std::int64_t bytes, bool sending) {
  change([&] {
    if (sessionID)
      moving_ = Moving{*sessionID, bytes, sending};
    else
      moving_.reset();
  });
}

void Published::reportFraction(const TolvaCore::Uuid& sessionID, double fraction, std::int64_t byteCount,
                               bool sending) {
  // A fraction outside 0 to 1 (or not a number) from a database is held to that range.
  const double held = fraction >= 0 ? (fraction <= 1 ? fraction : 1) : 0;
  setMoving(sessionID, static_cast<std::int64_t>(held * static_cast<double>(byteCount)), sending);
}

ProgressStream Published::observe() {
  auto queue = std::make_shared<Queue>(TolvaCore::BufferingPolicy::unbounded());
  const auto id = TolvaCore::Uuid::random();
  SoundProgress first;
  {
    std::lock_guard lock(mutex_);
    observers_.emplace(id, queue);
    first = currentLocked();
  }
  queue->yield(first);
  std::weak_ptr<Published> weak = weak_from_this();
  return ProgressStream(queue, [weak, id] {
    if (const auto self = weak.lock()) {
      std::lock_guard lock(self->mutex_);
      self->observers_.erase(id);
    }
  });
}

}  // namespace tolva::SoundTransfer
