#pragma once
// The sync sentences that name this device, one whole sentence per kind of
// device. This desktop application is the `mac` kind and says "this computer".
#include "DeviceCapacity/DeviceKind.hpp"

#include <optional>
#include <string>

namespace tolva::SyncUI {

using DeviceCapacity::DeviceKind;

std::string thisDeviceText(DeviceKind kind);
std::string needsKeyText(DeviceKind kind);
std::string syncOffText(DeviceKind kind);
std::string turningOffNoteText(DeviceKind kind);
std::string turnOffMessageText(DeviceKind kind);
std::string storageFullText(int recordingsOnThisDeviceOnly, DeviceKind kind);
std::string signedOutText(DeviceKind kind);
// "another device" when the other device is unknown.
std::string changedOnTwoDevicesText(const std::string& recordingTitle, const std::optional<std::string>& otherDevice,
                                    DeviceKind kind);
std::string soundInICloudOnlyText(DeviceKind kind);
std::string encryptedBeforeLeavingText(DeviceKind kind);
std::string nothingLeavesUntilOnText(DeviceKind kind);
// One text for phones and tablets ("this device"), another for the computer.
std::string patientFilesSyncText(DeviceKind kind);
// Sizes already worded; without the free space the sentence ends at "now.".
std::string fullBackupEstimateText(const std::string& size, const std::optional<std::string>& free, DeviceKind kind);
std::string bringLibraryHereText(DeviceKind kind);
std::string foundOnThisDeviceText(DeviceKind kind);
std::string startEmptyText(DeviceKind kind);
std::string keyNotReachedText(DeviceKind kind);
std::string withoutKeyText(DeviceKind kind);
std::string useWithoutSyncText(DeviceKind kind);
// The plain confirmation of deleting everything while sync is off.
std::string deleteEverythingHereTitle(DeviceKind kind);
std::string deletedForGoodText(DeviceKind kind);

}  // namespace tolva::SyncUI
