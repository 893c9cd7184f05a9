#include "Platform/SecureStore/PresenceCheck.hpp"

#include "Platform/SecureStore/SecureStoreStatus.hpp"

namespace tolva::PlatformSecureStore {

std::int32_t confirmPresence(LocalAuthentication& authentication, const std::string& reason) {
  switch (authentication.authenticate(reason)) {
    case AuthenticationStatus::success:
      return SecureStoreStatus::success;
    case AuthenticationStatus::userCancel:
    case AuthenticationStatus::systemCancel:
      return SecureStoreStatus::userCanceled;
    case AuthenticationStatus::notInteractive:
      return SecureStoreStatus::interactionNotAllowed;
    default:
      return SecureStoreStatus::authenticationFailed;
  }
}

}  // namespace tolva::PlatformSecureStore
