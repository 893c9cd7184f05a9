#include "TolvaCore/ManualClock.hpp"

#include <stdexcept>

namespace tolva::TolvaCore {

Clock::Instant ManualClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

Date ManualClock::currentDate() const {
  std::lock_guard lock(mutex_);
  return date_;
}

void ManualClock::sleepUntil(Instant deadline, const StopToken& stop) const {
  throwIfStopped(stop);
  std::unique_lock lock(mutex_);
  ++sleepers_;
  changed_.notify_all();
  const bool reached = changed_.wait(lock, stop, [&] { return now_ >= deadline; });
  --sleepers_;
  if (!reached) throw CancellationError();
}

void ManualClock::advance(Duration duration) {
  if (duration < Duration::zero()) throw std::invalid_argument("a clock does not go backwards");
  {
    std::lock_guard lock(mutex_);
    now_ += duration;
    date_ = date_.advanced(std::chrono::duration<double>(duration).count());
  }
  changed_.notify_all();
}

void ManualClock::waitForSleepers(std::size_t count) const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return sleepers_ >= count; });
}

}  // namespace tolva::TolvaCore
