#pragma once
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "Platform/SecureStore/SecureStore.hpp"

namespace tolva::PlatformSecureStore {

// The secure store of the desktop session: items live in the default
// collection of the Secret Service (over D-Bus, through libsecret), which the
// desktop keeps encrypted and unlocks with the user's login.
//
// The Secret Service has no per-item access control, so the store keeps the
// item's protection as attributes and enforces user presence itself: a read
// of such an item first asks `authentication`, and `find` reports it as
// needing interaction. A locked collection is unlocked on read (the service
// shows its own prompt) but never on find. Items are not carried to other
// devices: the desktop has no synchronising keychain.
//
// Statuses: notAvailable when no Secret Service answers on the session bus,
// userCanceled when its unlock prompt is dismissed, internalFailure for any
// other failure of the service. Safe from any thread.
class SecretServiceStore final : public SecureStore {
 public:
  // `authentication` must outlive the store.
  explicit SecretServiceStore(LocalAuthentication& authentication);

  std::int32_t add(const SecureItem& item, const SecureItemProtection& protection,
                   std::span<const std::uint8_t> value) override;
  std::int32_t find(const SecureItem& item) override;
  SecureReadResult read(const SecureItem& item, const std::string& reason) override;
  std::int32_t remove(const SecureItem& item) override;

 private:
  LocalAuthentication& authentication_;
};

}  // namespace tolva::PlatformSecureStore
