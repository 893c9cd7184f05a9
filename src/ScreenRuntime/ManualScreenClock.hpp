#pragma once
// A screen clock for tests: time stands still until the test advances it,
// and an advance runs the timers that fall due, in order of their deadlines
// (timers due at the same instant in the order they were set), each at its
// own instant. Main thread only.
#include "ScreenRuntime/ScreenClock.hpp"

#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace tolva::ScreenRuntime {

class ManualScreenClock final : public ScreenClock {
 public:
  ManualScreenClock();

  Instant now() const override;
  ScreenTimer after(Duration delay, QObject* context, std::function<void()> action) override;

  // Moves time forward by `duration` (not negative), running every timer
  // that falls due on the way, also those that the timers themselves set.
  void advance(Duration duration);

 private:
  struct Timer {
    QPointer<QObject> context;
    std::function<void()> action;
  };
  using Key = std::pair<Instant, std::uint64_t>;  // deadline, then order of setting
  struct State {
    Instant now{};
    std::uint64_t nextOrder = 0;
    std::map<Key, Timer> timers;
  };
  // Shared with the timers' handles, which may outlive the clock.
  std::shared_ptr<State> state_;
};

}  // namespace tolva::ScreenRuntime
