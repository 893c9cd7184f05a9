#pragma once
#include <optional>
#include <string>

namespace tolva::PlatformSecureStore {

// Names one generic-password item. An absent access group in a query matches
// an item of any group; on add it stores the item without a group.
struct SecureItem {
  std::string service;
  std::string account;
  bool synchronizable = false;
  std::optional<std::string> accessGroup;

  bool operator==(const SecureItem&) const = default;
};

// When an item may be read.
enum class Accessibility {
  whenPasscodeSetThisDeviceOnly,
  afterFirstUnlock,
  afterFirstUnlockThisDeviceOnly,
};

struct SecureItemProtection {
  Accessibility accessibility = Accessibility::afterFirstUnlock;
  // Every read asks the user to authenticate, showing the caller's reason.
  bool requiresUserPresence = false;

  bool operator==(const SecureItemProtection&) const = default;
};

}  // namespace tolva::PlatformSecureStore
