#pragma once
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"

#include <filesystem>
#include <string>

namespace tolva::Platform {

// The application's id in the sandbox's info file, or empty without one.
std::string sandboxedAppId(const std::filesystem::path& sandboxInfo);

// The desktop portal's stored microphone answer for `appId` on the bus at
// `busAddress`: notAsked when it holds none or cannot be reached.
PermissionAnswer portalMicrophoneAnswer(const std::string& busAddress, const std::string& appId);

}  // namespace tolva::Platform
