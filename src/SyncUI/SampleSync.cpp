#include "SyncUI/SampleSync.hpp"

namespace tolva::SyncUI::SampleSync {

using DeviceCapacity::DeviceKind;
using DeviceCapacity::DeviceTier;

std::vector<SyncDevice> devices() {
  return {
      {"iphone", "iPhone 17 Pro", DeviceKind::iPhone, DeviceTier::transcribes, true, false},
      {"mac", "MacBook Pro", DeviceKind::mac, DeviceTier::transcribes, false, true},
      {"ipad", "iPad (9th generation)", DeviceKind::iPad, DeviceTier::readsAndRecordsOnly, false, false},
  };
}

SyncTransfer transfer() {
  return {SyncTransfer::Direction::backingUp, 9, 23, 1'200'000'000, 3'100'000'000, std::nullopt};
}

SyncSizeEstimate estimate() { return {3'100'000'000, 4'000'000, std::nullopt}; }

ChangedOnTwoDevices twoDeviceChange() {
  return {*TolvaCore::Uuid::parse("6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"), "Weekly product review", "MacBook Pro", 2};
}

std::vector<SyncProblem> problems() {
  return {StorageFull{4}, SignedOut{}, DifferentAccount{}, twoDeviceChange()};
}

SyncLibrarySummary librarySummary() {
  // 9 November 2026 16:00 UTC.
  return {23, 3, TolvaCore::Date::fromUnixSeconds(1'794'240'000), "MacBook Pro", true};
}

SyncStatus status(std::optional<TolvaCore::Date> lastSync, bool mentionsPatientFiles) {
  SyncStatus status;
  status.isOn = true;
  status.lastSync = lastSync;
  status.iCloudBytesUsed = 3'200'000'000;
  status.devices = devices();
  status.recordingCount = 23;
  status.mentionsPatientFiles = mentionsPatientFiles;
  return status;
}

}  // namespace tolva::SyncUI::SampleSync
