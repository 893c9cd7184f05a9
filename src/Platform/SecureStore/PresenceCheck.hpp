#pragma once
#include "Platform/SecureStore/LocalAuthentication.hpp"

#include <cstdint>
#include <string>

namespace tolva::PlatformSecureStore {

// Asks the owner to authenticate before an item that requires presence is
// read, and turns the outcome into the store's status: userCanceled when the
// owner or the system cancelled, interactionNotAllowed when no prompt could be
// shown, authenticationFailed otherwise.
std::int32_t confirmPresence(LocalAuthentication& authentication, const std::string& reason);

}  // namespace tolva::PlatformSecureStore
