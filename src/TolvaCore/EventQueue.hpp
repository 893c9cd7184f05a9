#pragma once
// An asynchronous stream of events from producers to one reader. Yielding
// never waits: when the buffer is full, the buffering policy decides which
// value is dropped, so a slow reader never holds a producer back. The end of
// the stream (`finish`) reaches the reader after the values still buffered.
// Every member is safe from any thread.
#include "TolvaCore/StopToken.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace tolva::TolvaCore {

struct BufferingPolicy {
  enum class Kind { unbounded, bufferingNewest, bufferingOldest };
  Kind kind = Kind::unbounded;
  std::size_t limit = 0;  // unread values kept; unused when unbounded

  // Keeps every unread value.
  static constexpr BufferingPolicy unbounded() { return {}; }
  // Keeps the newest `limit` unread values; a value yielded into a full buffer
  // pushes out the oldest unread one.
  static constexpr BufferingPolicy newest(std::size_t limit) { return {Kind::bufferingNewest, limit}; }
  // Keeps the oldest `limit` unread values; a value yielded into a full buffer
  // is dropped itself.
  static constexpr BufferingPolicy oldest(std::size_t limit) { return {Kind::bufferingOldest, limit}; }

  bool operator==(const BufferingPolicy&) const = default;
};

// What became of a yielded value.
enum class YieldResult {
  enqueued,    // buffered for the reader (possibly pushing out an older value)
  dropped,     // not buffered: the buffer kept its older values
  terminated,  // the stream had already finished
};

template <class T>
class EventQueue {
 public:
  explicit EventQueue(BufferingPolicy policy = BufferingPolicy::unbounded()) : policy_(policy) {}
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  // Offers a value to the reader without waiting.
  YieldResult yield(T value) {
    {
      std::lock_guard lock(mutex_);
      if (finished_) return YieldResult::terminated;
      switch (policy_.kind) {
        case BufferingPolicy::Kind::unbounded:
          break;
        case BufferingPolicy::Kind::bufferingNewest:
          if (policy_.limit == 0) return YieldResult::dropped;
          if (buffer_.size() >= policy_.limit) buffer_.pop_front();
          break;
        case BufferingPolicy::Kind::bufferingOldest:
          if (buffer_.size() >= policy_.limit) return YieldResult::dropped;
          break;
      }
      buffer_.push_back(std::move(value));
    }
    ready_.notify_all();
    return YieldResult::enqueued;
  }

  // Ends the stream: later yields are refused, and the reader sees the end
  // once it has read what is buffered. Finishing twice changes nothing.
  void finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    ready_.notify_all();
  }

  // Waits for the next value. None once the stream has finished and every
  // buffered value has been read, or when nothing is buffered and `stop` is
  // requested (the stream itself goes on; check the token to tell the two
  // apart).
  std::optional<T> next(const StopToken& stop = {}) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, stop, [&] { return finished_ || !buffer_.empty(); });
    return takeFront();
  }

  // The next buffered value without waiting; none when nothing is buffered.
  std::optional<T> tryNext() {
    std::lock_guard lock(mutex_);
    return takeFront();
  }

 private:
  std::optional<T> takeFront() {
    if (buffer_.empty()) return std::nullopt;
    std::optional<T> value(std::move(buffer_.front()));
    buffer_.pop_front();
    return value;
  }

  const BufferingPolicy policy_;
  std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<T> buffer_;
  bool finished_ = false;
};

}  // namespace tolva::TolvaCore
