#pragma once
#include "SettingsUI/ServiceContracts.hpp"

#include <mutex>

namespace tolva::SettingsUI {

// A device security answer for the gallery and tests; changeable at any time.
class SampleDeviceSecurity final : public DeviceSecurityChecking {
 public:
  explicit SampleDeviceSecurity(DeviceSecurityStatus current) : current_(current) {}
  DeviceSecurityStatus currentStatus() override {
    std::lock_guard lock(mutex_);
    return current_;
  }
  void setCurrent(DeviceSecurityStatus status) {
    std::lock_guard lock(mutex_);
    current_ = status;
  }

 private:
  std::mutex mutex_;
  DeviceSecurityStatus current_;
};

}  // namespace tolva::SettingsUI
