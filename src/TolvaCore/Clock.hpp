#pragma once
// A clock of elapsed time, injected into whatever measures durations or waits
// (elapsed recording time, watchdogs, heartbeats, debounces), so that tests
// can drive it by hand (`ManualClock`). Instants of different clocks do not
// compare: each clock counts from an origin of its own.
#include "TolvaCore/StopToken.hpp"

#include <chrono>

namespace tolva::TolvaCore {

class Clock {
 public:
  using Duration = std::chrono::nanoseconds;
  using Instant = std::chrono::time_point<Clock, Duration>;

  virtual ~Clock() = default;

  // The current instant; never goes backwards.
  virtual Instant now() const = 0;

  // Returns once now() has reached `deadline` (at once when it already has).
  // Throws CancellationError as soon as a stop is requested on `stop`.
  virtual void sleepUntil(Instant deadline, const StopToken& stop) const = 0;

  void sleepFor(Duration duration, const StopToken& stop) const { sleepUntil(now() + duration, stop); }
};

}  // namespace tolva::TolvaCore
