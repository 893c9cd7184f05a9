#pragma once
#include "Platform/SecureStore/SecureStore.hpp"
#include "Vault/LibraryKeyStore.hpp"

#include <optional>
#include <string>

namespace tolva::Vault {

// The access group the library key items share: the application identifier
// followed by ".shared".
std::string libraryKeyAccessGroup(const std::string& applicationIdentifier);
// The group for a bare team identifier: "<team>." followed by libraryKeyAccessGroup.
std::string libraryKeyAccessGroup(const std::string& teamIdentifier, const std::string& applicationIdentifier);

// The library key in the device's secure store: the key item (account, the 18
// seed bytes, synchronizable, readable after first unlock) and the left mark
// (account + "-left", the key's left tag, this device only). Both name the
// access group when one is given.
//
// Store statuses other than success and itemNotFound (and duplicateItem on
// add, which is LibraryKeyError::anotherKeyExists) throw VaultError::keyStore
// carrying them; a stored key of other than 18 bytes is VaultError::malformed.
// Runs on the caller's thread. Saving reads then adds, which is not atomic: a
// key that arrives in between is reported by the add as a duplicate.
class KeychainLibraryKeyStore final : public LibraryKeyStore {
 public:
  // `store` must outlive this object.
  KeychainLibraryKeyStore(std::string service, std::string account, std::optional<std::string> accessGroup,
                          PlatformSecureStore::SecureStore& store);

  std::optional<LibraryKey> readLibraryKey() override;
  void saveLibraryKey(const LibraryKey& key) override;
  void deleteLibraryKey() override;
  void markLibraryKeyLeft() override;

 private:
  PlatformSecureStore::SecureItem keyItem() const;
  PlatformSecureStore::SecureItem leftItem() const;
  std::optional<LibraryKey> readStoredKey();
  void removeLeftMark();

  std::string service_;
  std::string account_;
  std::optional<std::string> accessGroup_;
  PlatformSecureStore::SecureStore& store_;
};

}  // namespace tolva::Vault
