#pragma once
// The key types of the library. Each holds one 256-bit key and says what it is
// for; the vault seals with any of them through `SealingKey`.
#include "Vault/SymmetricKey.hpp"

#include <concepts>

namespace tolva::Vault {

// A key that can seal and open boxes: anything with a `symmetricKey`.
template <class K>
concept SealingKey = requires(const K& key) {
  { key.symmetricKey } -> std::convertible_to<const SymmetricKey&>;
};

// The key of one folder: random, stored wrapped under a key derived from the
// master key (and, for sync, under the library key).
struct FolderKey {
  SymmetricKey symmetricKey;
};

// The key of one recording session: random, stored wrapped under its folder's key.
struct SessionKey {
  SymmetricKey symmetricKey;
};

// A key for this device's library as a whole: derived from the master key with
// a purpose word whenever it is needed, never stored.
struct DeviceKey {
  SymmetricKey symmetricKey;
};

}  // namespace tolva::Vault
