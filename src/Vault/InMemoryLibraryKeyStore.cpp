#include "Vault/InMemoryLibraryKeyStore.hpp"

#include "Vault/LibraryKeyError.hpp"

namespace tolva::Vault {

InMemoryLibraryKeyStore::InMemoryLibraryKeyStore(std::optional<LibraryKey> key)
    : carried_(std::make_shared<Carried>()) {
  carried_->key = std::move(key);
}

InMemoryLibraryKeyStore::InMemoryLibraryKeyStore(std::shared_ptr<Carried> carried) : carried_(std::move(carried)) {}

InMemoryLibraryKeyStore InMemoryLibraryKeyStore::anotherDevice() const { return InMemoryLibraryKeyStore(carried_); }

std::optional<LibraryKey> InMemoryLibraryKeyStore::carriedKey() const {
  std::lock_guard lock(carried_->lock);
  return carried_->key;
}

std::optional<LibraryKey> InMemoryLibraryKeyStore::readLibraryKey() {
  auto key = carriedKey();
  if (!key) return std::nullopt;
  std::lock_guard lock(leftLock_);
  if (left_ == key->leftTag()) return std::nullopt;
  return key;
}

void InMemoryLibraryKeyStore::saveLibraryKey(const LibraryKey& key) {
  {
    std::lock_guard lock(carried_->lock);
    if (carried_->key && !(*carried_->key == key)) throw LibraryKeyError::anotherKeyExists();
    carried_->key = key;
  }
  std::lock_guard lock(leftLock_);
  left_.reset();
}

void InMemoryLibraryKeyStore::deleteLibraryKey() {
  {
    std::lock_guard lock(carried_->lock);
    carried_->key.reset();
  }
  std::lock_guard lock(leftLock_);
  left_.reset();
}

void InMemoryLibraryKeyStore::markLibraryKeyLeft() {
  const auto key = carriedKey();
  std::lock_guard lock(leftLock_);
  if (key) left_ = key->leftTag();
  else left_.reset();
}

}  // namespace tolva::Vault
