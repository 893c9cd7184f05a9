#include "ScreenRuntime/ManualScreenClock.hpp"

#include "TolvaCore/Precondition.hpp"

namespace tolva::ScreenRuntime {

ManualScreenClock::ManualScreenClock() : state_(std::make_shared<State>()) {}

ManualScreenClock::Instant ManualScreenClock::now() const { return state_->now; }

ScreenTimer ManualScreenClock::after(Duration delay, QObject* context, std::function<void()> action) {
  TolvaCore::precondition(delay >= Duration::zero(), "a timer's delay is not negative");
  TolvaCore::precondition(context != nullptr, "a timer needs a context");
  const Key key{state_->now + delay, state_->nextOrder++};
  state_->timers.emplace(key, Timer{context, std::move(action)});
  return ScreenTimer([state = std::weak_ptr<State>(state_), key] {
    if (const auto alive = state.lock()) alive->timers.erase(key);
  });
}

void ManualScreenClock::advance(Duration duration) {
  TolvaCore::precondition(duration >= Duration::zero(), "a clock does not go backwards");
  const Instant target = state_->now + duration;
  // One timer at a time: a timer's action may set or cancel others.
  while (!state_->timers.empty() && state_->timers.begin()->first.first <= target) {
    auto due = state_->timers.extract(state_->timers.begin());
    state_->now = due.key().first;
    if (due.mapped().context) due.mapped().action();
  }
  state_->now = target;
}

}  // namespace tolva::ScreenRuntime
