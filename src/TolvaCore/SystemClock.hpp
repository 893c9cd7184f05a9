#pragma once
// The machine's clocks of elapsed time. Safe from any thread.
#include "TolvaCore/Clock.hpp"

#include <ctime>

namespace tolva::TolvaCore {

class SystemClock final : public Clock {
 public:
  // Stands still while the machine sleeps (CLOCK_MONOTONIC): for durations of
  // work, which does not advance while the machine is asleep.
  static SystemClock monotonic() { return SystemClock(CLOCK_MONOTONIC); }
  // Keeps counting while the machine sleeps (CLOCK_BOOTTIME): for waits and
  // elapsed times that must include the sleep.
  static SystemClock continuous() { return SystemClock(CLOCK_BOOTTIME); }

  Instant now() const override;
  // Waits on a timer of this clock, so a wait on the continuous clock also
  // ends on time across a sleep of the machine. Throws std::system_error when
  // the system refuses a timer.
  void sleepUntil(Instant deadline, const StopToken& stop) const override;

 private:
  explicit SystemClock(clockid_t id) : id_(id) {}
  clockid_t id_;
};

}  // namespace tolva::TolvaCore
