#pragma once
#include "Vault/SecretBytes.hpp"

#include <string>

namespace tolva::Vault {

// Where the master key lives. Key bytes pass through as they are; the vault
// checks their length. Failures throw VaultError.
class KeyStore {
 public:
  virtual ~KeyStore() = default;

  // Whether a master key is stored, without asking the user anything.
  virtual bool hasMasterKey() = 0;
  // Stores `key`. VaultError::masterKeyExists when one is stored,
  // passcodeNotSet when the device has no owner authentication.
  virtual void saveMasterKey(const SecretBytes& key) = 0;
  // The stored key, after the user authenticated with `reason` shown.
  // Blocks the calling thread until the user answers: call it from a worker.
  // VaultError::noMasterKey, authenticationFailed, malformed, keyStore.
  virtual SecretBytes readMasterKey(const std::string& reason) = 0;
  // Removes the stored key; a missing key is no error.
  virtual void deleteMasterKey() = 0;
};

}  // namespace tolva::Vault
