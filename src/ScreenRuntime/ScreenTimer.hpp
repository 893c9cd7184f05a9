#pragma once
#include <functional>
#include <utility>

namespace tolva::ScreenRuntime {

// A timer set on a `ScreenClock`: while it is held, its action is still due;
// cancelling or destroying it withdraws the action. Move-only.
class ScreenTimer {
 public:
  ScreenTimer() = default;
  explicit ScreenTimer(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ~ScreenTimer() { cancel(); }
  ScreenTimer(ScreenTimer&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  ScreenTimer& operator=(ScreenTimer&& other) noexcept {
    if (this != &other) {
      cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ScreenTimer(const ScreenTimer&) = delete;
  ScreenTimer& operator=(const ScreenTimer&) = delete;

  // Withdraws the action unless it has run already; safe to repeat.
  void cancel() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  std::function<void()> cancel_;
};

}  // namespace tolva::ScreenRuntime
