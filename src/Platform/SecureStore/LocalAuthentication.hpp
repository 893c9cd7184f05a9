#pragma once
#include <cstdint>
#include <string>

namespace tolva::PlatformSecureStore {

// Outcome codes of owner authentication, numbered as the platform's local
// authentication numbers them.
namespace AuthenticationStatus {
inline constexpr std::int32_t success = 0;
inline constexpr std::int32_t failed = -1;
inline constexpr std::int32_t userCancel = -2;
inline constexpr std::int32_t systemCancel = -4;
inline constexpr std::int32_t passcodeNotSet = -5;
inline constexpr std::int32_t notInteractive = -1004;
}  // namespace AuthenticationStatus

// The device owner's authentication (password or biometrics), as the secure
// stores use it to guard items that require the user's presence.
class LocalAuthentication {
 public:
  virtual ~LocalAuthentication() = default;

  // success when the owner can authenticate on this device; otherwise why not
  // (passcodeNotSet when the device has no owner authentication set up).
  virtual std::int32_t canAuthenticate() = 0;
  // Asks the owner to authenticate, showing `reason`. Blocks until answered.
  virtual std::int32_t authenticate(const std::string& reason) = 0;
};

}  // namespace tolva::PlatformSecureStore
