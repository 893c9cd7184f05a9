#pragma once
#include "DeviceCapacity/PackSpeedRecord.hpp"
#include "Platform/Preferences/Preferences.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tolva::AppCore {

// Each pack's speed record, kept in the user's preferences under
// "packSpeed.<pack id>". Safe from any thread: reads and writes take the
// store's own lock.
class SpeedRecords {
 public:
  // `forcedMinutesPerHour`, when given, stands for every pack's speed.
  explicit SpeedRecords(std::shared_ptr<Platform::Preferences> preferences,
                        std::optional<double> forcedMinutesPerHour = std::nullopt);

  static std::string key(const std::string& packID) { return "packSpeed." + packID; }

  std::optional<double> forcedMinutesPerHour() const { return forced_; }

  // The stored record, or an empty one when none is stored or it does not read.
  DeviceCapacity::PackSpeedRecord record(const std::string& packID) const;
  // Throws what the preferences throw when they cannot be written.
  void save(const std::string& packID, const DeviceCapacity::PackSpeedRecord& record);
  // Reads the record, lets `change` alter it and writes it back when `change`
  // answers true, all under the store's lock, so that two writers never lose
  // each other's change. Throws what the preferences throw when they cannot
  // be written.
  void update(const std::string& packID, const std::function<bool(DeviceCapacity::PackSpeedRecord&)>& change);
  // Drops the stored record. Never fails.
  void remove(const std::string& packID);

  // The forced speed (not measured) when there is one, else the stored
  // record's speed; none when the pack has no stored check. Changes nothing.
  std::optional<DeviceCapacity::PackSpeed> speed(const std::string& packID) const;

 private:
  DeviceCapacity::PackSpeedRecord storedRecord(const std::string& packID) const;  // under the lock

  std::shared_ptr<Platform::Preferences> preferences_;
  std::optional<double> forced_;
  mutable std::mutex lock_;
};

}  // namespace tolva::AppCore
