#pragma once
#include <mutex>

namespace tolva::Platform {

// How warm the computer runs, in the four steps diagnostics also use.
enum class ThermalLevel { nominal = 0, fair = 1, serious = 2, critical = 3 };

struct ThermalReading {
  ThermalLevel level = ThermalLevel::nominal;
  bool isPowerSaving = false;  // the user chose to save power over speed

  bool operator==(const ThermalReading&) const = default;
};

// The computer's thermal state, read afresh on every call. Safe from any
// thread; a reading may block briefly (files, a bus call).
class ThermalState {
 public:
  virtual ~ThermalState() = default;
  virtual ThermalReading current() const = 0;
};

// A thermal state that tests set by hand.
class ManualThermalState final : public ThermalState {
 public:
  ThermalReading current() const override {
    std::lock_guard lock(mutex_);
    return reading_;
  }
  void set(ThermalReading reading) {
    std::lock_guard lock(mutex_);
    reading_ = reading;
  }

 private:
  mutable std::mutex mutex_;
  ThermalReading reading_;
};

}  // namespace tolva::Platform
