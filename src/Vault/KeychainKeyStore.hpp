#pragma once
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "Platform/SecureStore/SecureStore.hpp"
#include "Vault/KeyStore.hpp"

#include <string>

namespace tolva::Vault {

// The master key in the device's secure store: one item (service, account),
// never synchronised, readable only while the owner has authentication set up
// and only after the owner authenticated. Never a plain file.
//
// Store statuses map to VaultError: itemNotFound is noMasterKey on read;
// interactionNotAllowed, authenticationFailed and userCanceled are
// authenticationFailed; duplicateItem is masterKeyExists; any other status is
// keyStore carrying it. Safe from any thread; every call blocks for the store.
class KeychainKeyStore final : public KeyStore {
 public:
  // The store and the authentication must outlive this object.
  KeychainKeyStore(std::string service, std::string account, PlatformSecureStore::SecureStore& store,
                   PlatformSecureStore::LocalAuthentication& authentication);

  const std::string& service() const { return service_; }
  const std::string& account() const { return account_; }

  bool hasMasterKey() override;
  void saveMasterKey(const SecretBytes& key) override;
  SecretBytes readMasterKey(const std::string& reason) override;
  void deleteMasterKey() override;

 private:
  PlatformSecureStore::SecureItem item() const;

  std::string service_;
  std::string account_;
  PlatformSecureStore::SecureStore& store_;
  PlatformSecureStore::LocalAuthentication& authentication_;
};

}  // namespace tolva::Vault
