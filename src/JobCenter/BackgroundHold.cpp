#include "JobCenter/BackgroundHold.hpp"

namespace tolva::JobCenter {

void BackgroundHold::change(bool& flag, bool value) {
  {
    std::lock_guard lock(mutex_);
    if (flag == value) return;
    flag = value;
    ++changes_;
  }
  changed_.notify_all();
}

void BackgroundHold::setRecording(bool recording) { change(recording_, recording); }
void BackgroundHold::setPauseRequested(bool requested) { change(pauseRequested_, requested); }
void BackgroundHold::setContinuedWorkGranted(bool granted) { change(continuedWorkGranted_, granted); }

bool BackgroundHold::isRecording() const {
  std::lock_guard lock(mutex_);
  return recording_;
}

bool BackgroundHold::pauseRequested() const {
  std::lock_guard lock(mutex_);
  return pauseRequested_;
}

std::optional<ReviewUI::ProcessingPause> BackgroundHold::pause() const {
  std::lock_guard lock(mutex_);
  if (recording_) return ReviewUI::ProcessingPause::recording;
  if (pauseRequested_ && !continuedWorkGranted_) return ReviewUI::ProcessingPause::appInBackground;
  return std::nullopt;
}

void BackgroundHold::waitForChange(std::chrono::milliseconds timeout, const TolvaCore::StopToken& stop) const {
  std::unique_lock lock(mutex_);
  const auto seen = changes_;
  changed_.wait_for(lock, stop, timeout, [&] { return changes_ != seen; });
}

}  // namespace tolva::JobCenter
