#pragma once
#include "ScreenRuntime/ScreenClock.hpp"

namespace tolva::ScreenRuntime {

// The machine's monotonic time, with timers of the main thread's event loop,
// which count on the same clock (so neither advances while the machine
// sleeps).
class SystemScreenClock final : public ScreenClock {
 public:
  Instant now() const override;
  ScreenTimer after(Duration delay, QObject* context, std::function<void()> action) override;
};

}  // namespace tolva::ScreenRuntime
