#include "AppCore/SpeedRecords.hpp"

namespace tolva::AppCore {

static std::string keyOf(const std::string& packID) { return "speedRecord." + packID; }

SpeedRecords::SpeedRecords(std::shared_ptr<Platform::Preferences> preferences) : preferences_(std::move(preferences)) {}

DeviceCapacity::PackSpeedRecord SpeedRecords::record(const std::string& packID) const {
  std::lock_guard guard(lock_);
  const auto stored = preferences_->value(keyOf(packID));
  if (!stored) return {};
  try {
    return DeviceCapacity::PackSpeedRecord::fromJson(*stored);
  } catch (const std::exception&) {
    return {};  // an unreadable record counts as none, so the pack is simply checked again
  }
}

void SpeedRecords::save(const std::string& packID, const DeviceCapacity::PackSpeedRecord& record) {
  std::lock_guard guard(lock_);
  preferences_->setValue(keyOf(packID), record.toJson());
}

}  // namespace tolva::AppCore
