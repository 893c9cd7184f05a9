#pragma once
// A clock for tests: time stands still until the test advances it. It serves
// both as a `Clock` and as a `WallClock`, and both move together. Sleepers
// wake when an advance reaches their deadline. Safe from any thread.
#include "TolvaCore/Clock.hpp"
#include "TolvaCore/WallClock.hpp"

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tolva::TolvaCore {

class ManualClock final : public Clock, public WallClock {
 public:
  // Starts at instant 0 and at `date` on the wall.
  explicit ManualClock(Date date = Date{}) : date_(date) {}

  Instant now() const override;
  Date currentDate() const override;
  void sleepUntil(Instant deadline, const StopToken& stop) const override;

  // Moves both times forward by `duration` (not negative) and wakes the
  // sleepers whose deadline is reached.
  void advance(Duration duration);

  // Waits until at least `count` threads are inside `sleepUntil`, so a test
  // advances only once the code under test has started its wait.
  void waitForSleepers(std::size_t count) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  mutable std::size_t sleepers_ = 0;
  Instant now_{};
  Date date_;
};

}  // namespace tolva::TolvaCore
