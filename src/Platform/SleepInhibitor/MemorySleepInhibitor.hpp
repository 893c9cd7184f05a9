#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "Platform/SleepInhibitor/SleepInhibitor.hpp"

namespace tolva::Platform {

// An inhibitor that keeps its holds in memory, for tests: it counts the
// holds still held and remembers every reason given. Shared with its holds,
// so it must outlive them.
class MemorySleepInhibitor final : public SleepInhibitor {
 public:
  SleepHold hold(const std::string& reason) override {
    std::lock_guard lock(mutex_);
    reasons_.push_back(reason);
    ++held_;
    return SleepHold([this] {
      std::lock_guard lock(mutex_);
      --held_;
    });
  }

  int heldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
  }

  std::vector<std::string> reasons() const {
    std::lock_guard lock(mutex_);
    return reasons_;
  }

 private:
  mutable std::mutex mutex_;
  int held_ = 0;
  std::vector<std::string> reasons_;
};

}  // namespace tolva::Platform
