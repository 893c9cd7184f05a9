#pragma once
#include <functional>
#include <utility>

namespace tolva::Platform {

// A held inhibitor lock: keeps the computer awake until it is released or
// destroyed, whichever comes first. Move-only; an empty hold holds nothing.
class SleepHold {
 public:
  SleepHold() = default;
  explicit SleepHold(std::function<void()> release) : release_(std::move(release)) {}
  ~SleepHold() { release(); }
  SleepHold(SleepHold&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
  SleepHold& operator=(SleepHold&& other) noexcept {
    if (this != &other) {
      release();
      release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
  }
  SleepHold(const SleepHold&) = delete;
  SleepHold& operator=(const SleepHold&) = delete;

  bool isHeld() const { return static_cast<bool>(release_); }

  // Lets the computer idle and sleep again; later calls do nothing.
  void release() {
    if (auto release = std::exchange(release_, nullptr)) release();
  }

 private:
  std::function<void()> release_;
};

}  // namespace tolva::Platform
