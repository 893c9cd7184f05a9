#pragma once
// The sync values and sentences the settings screens borrow from sync.
#include "DeviceCapacity/DeviceKind.hpp"

#include <optional>
#include <string>

namespace tolva::SettingsUI {

enum class SyncFailure { noConnection, iCloudUnavailable, cancelled, failed };
enum class SyncDeletionScope { everywhere, thisDeviceOnly };

// None for `cancelled`: a cancelled operation shows no message.
std::optional<std::string> syncFailureMessage(SyncFailure failure);
std::string thisDeviceOnlyText(DeviceCapacity::DeviceKind kind);
std::string deleteOnThisDeviceOnlyText(DeviceCapacity::DeviceKind kind);
std::string leavingSyncText(DeviceCapacity::DeviceKind kind);

}  // namespace tolva::SettingsUI
