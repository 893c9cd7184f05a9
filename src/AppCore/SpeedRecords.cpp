#include "AppCore/SpeedRecords.hpp"

namespace tolva::AppCore {

SpeedRecords::SpeedRecords(std::shared_ptr<Platform::Preferences> preferences, std::optional<double> forcedMinutesPerHour)
    : preferences_(std::move(preferences)), forced_(forcedMinutesPerHour) {}

DeviceCapacity::PackSpeedRecord SpeedRecords::record(const std::string& packID) const {
  std::lock_guard guard(lock_);
  return storedRecord(packID);
}

void SpeedRecords::update(const std::string& packID,
                          const std::function<bool(DeviceCapacity::PackSpeedRecord&)>& change) {
  std::lock_guard guard(lock_);
  auto record = storedRecord(packID);
  if (change(record)) preferences_->setValue(key(packID), record.toJson());
}

DeviceCapacity::PackSpeedRecord SpeedRecords::storedRecord(const std::string& packID) const {
  const auto stored = preferences_->value(key(packID));
  if (!stored) return {};
  try {
    return DeviceCapacity::PackSpeedRecord::fromJson(*stored);
  } catch (const std::exception&) {
    return {};  // an unreadable record counts as none, so the pack is simply checked again
  }
}

void SpeedRecords::save(const std::string& packID, const DeviceCapacity::PackSpeedRecord& record) {
  std::lock_guard guard(lock_);
  preferences_->setValue(key(packID), record.toJson());
}

void SpeedRecords::remove(const std::string& packID) {
  std::lock_guard guard(lock_);
  preferences_->removeValue(key(packID));
}

std::optional<DeviceCapacity::PackSpeed> SpeedRecords::speed(const std::string& packID) const {
  if (forced_) return DeviceCapacity::PackSpeed{*forced_, false};
  const auto stored = record(packID);
  if (!stored.check) return std::nullopt;
  return stored.speed();
}

}  // namespace tolva::AppCore
