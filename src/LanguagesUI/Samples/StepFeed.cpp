#include "LanguagesUI/Samples/StepFeed.hpp"

namespace tolva::LanguagesUI {

void StepFeed::push(const std::string& id, SampleStep step) {
  {
    std::lock_guard lock(mutex_);
    steps_[id].push_back(step);
  }
  changed_.notify_all();
}

void StepFeed::stop(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    stops_.insert(id);
  }
  changed_.notify_all();
}

void StepFeed::clearStop(const std::string& id) {
  std::lock_guard lock(mutex_);
  stops_.erase(id);
}

void StepFeed::shutDown() {
  {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
  }
  changed_.notify_all();
}

std::optional<SampleStep> StepFeed::next(const std::string& id) {
  std::unique_lock lock(mutex_);
  ++waiting_[id];
  changed_.notify_all();
  changed_.wait(lock, [&] { return shutDown_ || stops_.count(id) || !steps_[id].empty(); });
  --waiting_[id];
  if (shutDown_) return std::nullopt;
  if (stops_.erase(id)) return std::nullopt;
  auto step = steps_[id].front();
  steps_[id].pop_front();
  return step;
}

bool StepFeed::isWaiting(const std::string& id) const {
  std::lock_guard lock(mutex_);
  const auto found = waiting_.find(id);
  return found != waiting_.end() && found->second > 0;
}

}  // namespace tolva::LanguagesUI
