#include "Vault/KeychainLibraryKeyStore.hpp"

#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "Vault/LibraryKeyError.hpp"
#include "Vault/SecretBytes.hpp"
#include "Vault/VaultError.hpp"

#include <algorithm>

namespace tolva::Vault {

namespace status = PlatformSecureStore::SecureStoreStatus;
using PlatformSecureStore::Accessibility;
using PlatformSecureStore::SecureItemProtection;

std::string libraryKeyAccessGroup(const std::string& applicationIdentifier) {
  return applicationIdentifier + ".shared";
}

std::string libraryKeyAccessGroup(const std::string& teamIdentifier, const std::string& applicationIdentifier) {
  return teamIdentifier + "." + libraryKeyAccessGroup(applicationIdentifier);
}

KeychainLibraryKeyStore::KeychainLibraryKeyStore(std::string service, std::string account,
                                                 std::optional<std::string> accessGroup,
                                                 PlatformSecureStore::SecureStore& store)
    : service_(std::move(service)), account_(std::move(account)), accessGroup_(std::move(accessGroup)),
      store_(store) {}

PlatformSecureStore::SecureItem KeychainLibraryKeyStore::keyItem() const {
  return {service_, account_, true, accessGroup_};
}

PlatformSecureStore::SecureItem KeychainLibraryKeyStore::leftItem() const {
  return {service_, account_ + "-left", false, accessGroup_};
}

std::optional<LibraryKey> KeychainLibraryKeyStore::readStoredKey() {
  auto result = store_.read(keyItem(), "");
  if (result.status == status::itemNotFound) return std::nullopt;
  if (result.status != status::success) throw VaultError::keyStore(result.status);
  if (!result.data) throw VaultError::malformed();
  const SecretBytes seed(std::move(*result.data));
  return LibraryKey(seed.view());
}

void KeychainLibraryKeyStore::removeLeftMark() {
  const auto result = store_.remove(leftItem());
  if (result != status::success && result != status::itemNotFound) throw VaultError::keyStore(result);
}

std::optional<LibraryKey> KeychainLibraryKeyStore::readLibraryKey() {
  auto key = readStoredKey();
  const auto mark = store_.read(leftItem(), "");
  if (mark.status != status::success && mark.status != status::itemNotFound) throw VaultError::keyStore(mark.status);
  if (key && mark.status == status::success && mark.data) {
    const auto tag = key->leftTag();
    if (std::equal(tag.begin(), tag.end(), mark.data->begin(), mark.data->end())) return std::nullopt;
  }
  return key;
}

void KeychainLibraryKeyStore::saveLibraryKey(const LibraryKey& key) {
  if (const auto stored = readStoredKey()) {
    if (!(*stored == key)) throw LibraryKeyError::anotherKeyExists();
    removeLeftMark();
    return;
  }
  const auto result = store_.add(keyItem(), SecureItemProtection{Accessibility::afterFirstUnlock, false}, key.seed());
  if (result == status::duplicateItem) throw LibraryKeyError::anotherKeyExists();
  if (result != status::success) throw VaultError::keyStore(result);
  removeLeftMark();
}

void KeychainLibraryKeyStore::deleteLibraryKey() {
  const auto result = store_.remove(keyItem());
  if (result != status::success && result != status::itemNotFound) throw VaultError::keyStore(result);
  removeLeftMark();
}

void KeychainLibraryKeyStore::markLibraryKeyLeft() {
  removeLeftMark();
  const auto key = readStoredKey();
  if (!key) return;
  const auto tag = key->leftTag();
  const auto result =
      store_.add(leftItem(), SecureItemProtection{Accessibility::afterFirstUnlockThisDeviceOnly, false}, tag);
  if (result != status::success) throw VaultError::keyStore(result);
}

}  // namespace tolva::Vault
