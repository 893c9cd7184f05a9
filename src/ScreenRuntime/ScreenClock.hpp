#pragma once
// The time a screen model reads and the timers it sets (a playback clock's
// ticks, a delay before something is shown), injected so that tests drive
// them by hand with `ManualScreenClock`. Used on the main thread only.
#include "ScreenRuntime/ScreenTimer.hpp"
#include "TolvaCore/Clock.hpp"

#include <QObject>

#include <functional>

namespace tolva::ScreenRuntime {

class ScreenClock {
 public:
  using Duration = TolvaCore::Clock::Duration;
  using Instant = TolvaCore::Clock::Instant;

  virtual ~ScreenClock() = default;

  // The current instant; never goes backwards.
  virtual Instant now() const = 0;

  // Calls `action` once, on the main thread, when `delay` (not negative) has
  // passed. Nothing is called once the returned timer has been cancelled or
  // destroyed, or once `context` has been destroyed.
  [[nodiscard]] virtual ScreenTimer after(Duration delay, QObject* context, std::function<void()> action) = 0;
};

}  // namespace tolva::ScreenRuntime
