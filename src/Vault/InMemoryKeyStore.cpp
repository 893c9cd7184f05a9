#include "Vault/InMemoryKeyStore.hpp"

#include "Vault/VaultError.hpp"

namespace tolva::Vault {

InMemoryKeyStore::InMemoryKeyStore(std::optional<SecretBytes> key) : key_(std::move(key)) {}

bool InMemoryKeyStore::hasMasterKey() {
  std::lock_guard lock(mutex_);
  return key_.has_value();
}

void InMemoryKeyStore::saveMasterKey(const SecretBytes& key) {
  std::lock_guard lock(mutex_);
  if (key_) throw VaultError::masterKeyExists();
  key_ = key;
}

SecretBytes InMemoryKeyStore::readMasterKey(const std::string&) {
  std::lock_guard lock(mutex_);
  if (!key_) throw VaultError::noMasterKey();
  if (!authenticationSucceeds_) throw VaultError::authenticationFailed();
  return *key_;
}

void InMemoryKeyStore::deleteMasterKey() {
  std::lock_guard lock(mutex_);
  key_.reset();
}

void InMemoryKeyStore::setAuthenticationSucceeds(bool succeeds) {
  std::lock_guard lock(mutex_);
  authenticationSucceeds_ = succeeds;
}

}  // namespace tolva::Vault
