#pragma once
// The texts of the screen on which the reach of a deletion is chosen.
#include "DeviceCapacity/DeviceKind.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SettingsUI/SyncWording.hpp"

#include <optional>
#include <string>

namespace tolva::SettingsUI {

std::string everywhereDetail(std::optional<long long> recordingCount);
std::string deletionWarning(SyncDeletionScope scope);
std::string authenticationSentence(BiometryKind biometry, DeviceCapacity::DeviceKind kind);
std::string deleteButtonTitle(SyncDeletionScope scope, DeviceCapacity::DeviceKind kind);

}  // namespace tolva::SettingsUI
