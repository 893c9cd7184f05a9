#include "Vault/KeychainKeyStore.hpp"

#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::Vault {

namespace status = PlatformSecureStore::SecureStoreStatus;
using PlatformSecureStore::Accessibility;

KeychainKeyStore::KeychainKeyStore(std::string service, std::string account,
                                   PlatformSecureStore::SecureStore& store,
                                   PlatformSecureStore::LocalAuthentication& authentication)
    : service_(std::move(service)), account_(std::move(account)), store_(store), authentication_(authentication) {}

PlatformSecureStore::SecureItem KeychainKeyStore::item() const {
  return {service_, account_, false, std::nullopt};
}

bool KeychainKeyStore::hasMasterKey() {
  switch (const auto result = store_.find(item())) {
    case status::success:
    case status::interactionNotAllowed:  // present, but reading it would ask the user
      return true;
    case status::itemNotFound:
      return false;
    default:
      throw VaultError::keyStore(result);
  }
}

void KeychainKeyStore::saveMasterKey(const SecretBytes& key) {
  // Any other reason the owner cannot authenticate right now does not stop
  // saving; only a device without owner authentication does.
  if (authentication_.canAuthenticate() == PlatformSecureStore::AuthenticationStatus::passcodeNotSet)
    throw VaultError::passcodeNotSet();
  const PlatformSecureStore::SecureItemProtection protection{Accessibility::whenPasscodeSetThisDeviceOnly, true};
  switch (const auto result = store_.add(item(), protection, key.view())) {
    case status::success:
      return;
    case status::duplicateItem:
      throw VaultError::masterKeyExists();
    default:
      throw VaultError::keyStore(result);
  }
}

SecretBytes KeychainKeyStore::readMasterKey(const std::string& reason) {
  auto result = store_.read(item(), reason);
  switch (result.status) {
    case status::success:
      if (!result.data) throw VaultError::malformed();
      return SecretBytes(std::move(*result.data));
    case status::interactionNotAllowed:
    case status::authenticationFailed:
    case status::userCanceled:
      throw VaultError::authenticationFailed();
    case status::itemNotFound:
      throw VaultError::noMasterKey();
    default:
      throw VaultError::keyStore(result.status);
  }
}

void KeychainKeyStore::deleteMasterKey() {
  const auto result = store_.remove(item());
  if (result != status::success && result != status::itemNotFound) throw VaultError::keyStore(result);
}

}  // namespace tolva::Vault
