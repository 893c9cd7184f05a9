#pragma once
#include "Records/SyncDevice.hpp"
#include "Vault/LibraryKey.hpp"

#include <optional>

namespace tolva::TolvaSync {

// The answer of turning sync on.
struct SyncStart {
  enum class Kind {
    started,   // a new library was started with the new `key`
    joined,    // the key was on this device; sync joins the cloud library
    needsKey,  // the cloud holds a library whose key is not here; nothing changed
  };
  Kind kind = Kind::needsKey;
  std::optional<Vault::LibraryKey> key;

  bool operator==(const SyncStart&) const = default;
};

enum class DeletionScope { everywhere, thisDeviceOnly };

struct SyncDeviceEntry {
  Records::SyncDevice device;
  bool isThisDevice = false;

  bool operator==(const SyncDeviceEntry&) const = default;
};

}  // namespace tolva::TolvaSync
