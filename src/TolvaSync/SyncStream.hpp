#pragma once
#include "TolvaCore/EventQueue.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tolva::TolvaSync {

// One observer's stream of values from the sync engine. Ending it (letting it
// go) unregisters the observer later, on the engine, if the engine still
// exists. Reading is safe from any one thread.
template <class T>
class SyncStream {
 public:
  SyncStream(std::shared_ptr<TolvaCore::EventQueue<T>> queue, std::function<void()> onEnd)
      : queue_(std::move(queue)), onEnd_(std::move(onEnd)) {}
  SyncStream(SyncStream&& other) noexcept
      : queue_(std::move(other.queue_)), onEnd_(std::exchange(other.onEnd_, nullptr)) {}
  SyncStream& operator=(SyncStream&&) = delete;
  SyncStream(const SyncStream&) = delete;
  ~SyncStream() {
    if (onEnd_) onEnd_();
  }

  std::optional<T> next(const TolvaCore::StopToken& stop = {}) { return queue_->next(stop); }
  std::optional<T> tryNext() { return queue_->tryNext(); }

 private:
  std::shared_ptr<TolvaCore::EventQueue<T>> queue_;
  std::function<void()> onEnd_;
};

}  // namespace tolva::TolvaSync
