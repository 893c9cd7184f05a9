#pragma once
#include "Vault/LibraryKey.hpp"

#include <optional>

namespace tolva::Vault {

// Where the library key is kept: an item carried to the user's other devices,
// and a mark local to this device that hides the key of a library this device
// left (a different key, from a library begun elsewhere, shows through).
// Failures throw VaultError or LibraryKeyError.
class LibraryKeyStore {
 public:
  virtual ~LibraryKeyStore() = default;

  // The stored key; none when there is none or it is the key this device left.
  virtual std::optional<LibraryKey> readLibraryKey() = 0;
  // Stores `key`, or accepts it again when it is stored, and clears the left
  // mark. LibraryKeyError::anotherKeyExists when a different key is stored.
  virtual void saveLibraryKey(const LibraryKey& key) = 0;
  // Removes the key and the left mark.
  virtual void deleteLibraryKey() = 0;
  // Hides the stored key on this device only; no mark when no key is stored.
  virtual void markLibraryKeyLeft() = 0;
};

}  // namespace tolva::Vault
