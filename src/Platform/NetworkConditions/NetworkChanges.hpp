#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/NetworkConditions/NetworkCondition.hpp"
#include "TolvaCore/EventQueue.hpp"

namespace tolva::Platform {

// One reader's stream of network conditions. The monitor never ends it; the
// reader ends it by dropping it, after which nothing more is kept for it.
class NetworkChanges {
 public:
  using Queue = TolvaCore::EventQueue<NetworkCondition>;

  NetworkChanges(std::shared_ptr<Queue> queue, std::function<void()> onEnd)
      : queue_(std::move(queue)), onEnd_(std::move(onEnd)) {}
  NetworkChanges(NetworkChanges&& other) noexcept
      : queue_(std::move(other.queue_)), onEnd_(std::exchange(other.onEnd_, nullptr)) {}
  NetworkChanges& operator=(NetworkChanges&&) = delete;
  NetworkChanges(const NetworkChanges&) = delete;
  ~NetworkChanges() {
    if (onEnd_) onEnd_();
  }

  // Waits for the next condition; none when `stop` is requested first.
  std::optional<NetworkCondition> next(const TolvaCore::StopToken& stop = {}) { return queue_->next(stop); }
  // The next condition already reported; none when there is none.
  std::optional<NetworkCondition> tryNext() { return queue_->tryNext(); }

 private:
  std::shared_ptr<Queue> queue_;
  std::function<void()> onEnd_;
};

}  // namespace tolva::Platform
