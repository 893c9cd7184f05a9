#pragma once
#include "ScreenRuntime/ScreenClock.hpp"

namespace tolva::DesktopPlatform {

// Time that keeps counting while the computer sleeps (CLOCK_BOOTTIME), with
// timers on the same clock, so that a wait set before a sleep ends on time
// after it: how long the application was away includes the sleep. Main
// thread only, like every screen clock.
class ContinuousScreenClock final : public ScreenRuntime::ScreenClock {
 public:
  Instant now() const override;
  // Throws std::system_error when the system refuses a timer.
  ScreenRuntime::ScreenTimer after(Duration delay, QObject* context, std::function<void()> action) override;
};

}  // namespace tolva::DesktopPlatform
