#pragma once
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"

#include <cstdint>
#include <memory>

namespace tolva::AppModel {

// Keeps the computer from idle sleep while anything holds it: the recorder
// while it records, the job center while a job runs. Every hold is paired
// with one release.
class KeepingAwake {
 public:
  virtual ~KeepingAwake() = default;
  virtual void hold() = 0;
  virtual void release() = 0;
};

// Counted holds over one inhibitor lock, taken by the first hold and let go
// by the release of the last. A release without a hold does nothing. Main
// thread, like its callers.
class ActivityAwake final : public KeepingAwake {
 public:
  explicit ActivityAwake(std::shared_ptr<Platform::SleepInhibitor> inhibitor) : inhibitor_(std::move(inhibitor)) {}

  void hold() override;
  void release() override;
  std::int64_t holders() const { return holders_; }

 private:
  std::shared_ptr<Platform::SleepInhibitor> inhibitor_;
  std::int64_t holders_ = 0;
  Platform::SleepHold activity_;
};

}  // namespace tolva::AppModel
