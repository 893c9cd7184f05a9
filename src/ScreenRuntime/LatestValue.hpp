#pragma once
#include <mutex>
#include <optional>
#include <utility>

namespace tolva::ScreenRuntime {

// The newest value a worker reported that the main thread has not taken yet.
// Older unread values are dropped, so a slow main thread skips intermediate
// progress instead of working through a backlog. Safe from any thread.
template <class Value>
class LatestValue {
 public:
  // True when nothing was waiting: the caller then asks the main thread to take it.
  bool put(Value value) {
    std::lock_guard lock(mutex_);
    const bool wasEmpty = !value_.has_value();
    value_ = std::move(value);
    return wasEmpty;
  }
  std::optional<Value> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(value_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<Value> value_;
};

}  // namespace tolva::ScreenRuntime
