#pragma once
#include "DeviceCapacity/PackSpeedRecord.hpp"
#include "Platform/Preferences/Preferences.hpp"

#include <memory>
#include <mutex>
#include <string>

namespace tolva::AppCore {

// Each pack's speed record, kept in the user's preferences under
// "speedRecord.<pack id>". Safe from any thread: reads and writes take the
// store's own lock.
class SpeedRecords {
 public:
  explicit SpeedRecords(std::shared_ptr<Platform::Preferences> preferences);

  // The stored record, or an empty one when none is stored or it does not read.
  DeviceCapacity::PackSpeedRecord record(const std::string& packID) const;
  // Throws what the preferences throw when they cannot be written.
  void save(const std::string& packID, const DeviceCapacity::PackSpeedRecord& record);

 private:
  std::shared_ptr<Platform::Preferences> preferences_;
  mutable std::mutex lock_;
};

}  // namespace tolva::AppCore
