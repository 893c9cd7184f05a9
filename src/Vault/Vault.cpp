#include "Vault/Vault.hpp"

#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"
#include "Vault/OutputFile.hpp"
#include "Vault/SealedBox.hpp"
#include "Vault/SealedFileReader.hpp"
#include "Vault/SealedFileWriter.hpp"
#include "Vault/VaultError.hpp"

#include <unistd.h>

namespace tolva::Vault {

Vault::Vault(std::shared_ptr<KeyStore> keyStore) : keyStore_(std::move(keyStore)) {}

bool Vault::isUnlocked() const {
  std::lock_guard lock(masterLock_);
  return master_.has_value();
}

bool Vault::hasMasterKey() const { return keyStore_->hasMasterKey(); }

void Vault::createMasterKey() {
  const auto key = SymmetricKey::random();
  const SecretBytes copy(key.bytes());  // wiped when released, whatever happens
  keyStore_->saveMasterKey(copy);
  std::lock_guard lock(masterLock_);
  master_ = key;
}

void Vault::unlock(const std::string& reason) {
  const SecretBytes stored = keyStore_->readMasterKey(reason);
  if (stored.size() != SymmetricKey::byteCount) throw VaultError::malformed();
  const auto key = SymmetricKey::fromBytes(stored.view());
  std::lock_guard lock(masterLock_);
  master_ = key;
}

void Vault::unlockIfNeeded(const std::string& reason) {
  if (!isUnlocked()) unlock(reason);
}

void Vault::lock() {
  std::lock_guard lock(masterLock_);
  master_.reset();
}

void Vault::eraseMasterKey() {
  lock();
  keyStore_->deleteMasterKey();
}

void Vault::requireUnlocked() const {
  std::lock_guard lock(masterLock_);
  if (!master_) throw VaultError::locked();
}

SymmetricKey Vault::masterKey() const {
  std::lock_guard lock(masterLock_);
  if (!master_) throw VaultError::locked();
  return *master_;
}

SymmetricKey Vault::deriveKey(std::string_view info) const {
  const auto master = masterKey();
  return hkdfSha256(master.bytes(), {}, textBytes(info));
}

DeviceKey Vault::deviceKey(std::string_view purpose) const {
  return DeviceKey{deriveKey(std::string(Labels::deviceKey) + std::string(purpose))};
}

SymmetricKey Vault::folderWrappingKey() const { return deriveKey(Labels::folderWrap); }

WrappedKey Vault::wrapFolderKey(const FolderKey& key, const TolvaCore::Uuid& folder) const {
  const auto wrapping = folderWrappingKey();
  return WrappedKey{wrapKey(key.symmetricKey, wrapping, keyWrapContext(Labels::folderWrap, folder))};
}

FolderKey Vault::unwrapFolderKey(const WrappedKey& wrapped, const TolvaCore::Uuid& folder) const {
  const auto wrapping = folderWrappingKey();
  return FolderKey{unwrapKey(wrapped.bytes, wrapping, keyWrapContext(Labels::folderWrap, folder))};
}

std::pair<FolderKey, WrappedKey> Vault::newFolderKey(const TolvaCore::Uuid& folder) const {
  FolderKey key{SymmetricKey::random()};
  auto wrapped = wrapFolderKey(key, folder);
  return {std::move(key), std::move(wrapped)};
}

WrappedKey Vault::wrapSessionKey(const SessionKey& key, const TolvaCore::Uuid& session,
                                 const FolderKey& folderKey) const {
  requireUnlocked();
  return WrappedKey{
      wrapKey(key.symmetricKey, folderKey.symmetricKey, keyWrapContext(Labels::sessionWrap, session))};
}

SessionKey Vault::unwrapSessionKey(const WrappedKey& wrapped, const TolvaCore::Uuid& session,
                                   const FolderKey& folderKey) const {
  requireUnlocked();
  return SessionKey{
      unwrapKey(wrapped.bytes, folderKey.symmetricKey, keyWrapContext(Labels::sessionWrap, session))};
}

std::pair<SessionKey, WrappedKey> Vault::newSessionKey(const TolvaCore::Uuid& session,
                                                       const FolderKey& folderKey) const {
  SessionKey key{SymmetricKey::random()};
  auto wrapped = wrapSessionKey(key, session, folderKey);
  return {std::move(key), std::move(wrapped)};
}

Bytes Vault::sealWith(ByteView plaintext, const SymmetricKey& key, ByteView associatedData) const {
  requireUnlocked();
  return sealCombined(plaintext, key, associatedData);
}

Bytes Vault::openWith(ByteView box, const SymmetricKey& key, ByteView associatedData) const {
  requireUnlocked();
  return openCombined(box, key, associatedData);
}

void Vault::sealFileWith(const std::filesystem::path& source, const std::filesystem::path& destination,
                         const SymmetricKey& key, ByteView context, FileProtection protection) const {
  requireUnlocked();
  SealedFileWriter writer(destination, key, context, fileFrameSize, protection);
  try {
    const auto input = FileDescriptor::openForReading(source);
    Bytes block(fileFrameSize);
    for (;;) {
      const auto got = input.readSome(block.data(), block.size());
      if (got == 0) break;
      writer.write(ByteView(block).first(got));
    }
    writer.finish();
  } catch (...) {
    writer.discard();
    throw;
  }
}

void Vault::unsealFileWith(const std::filesystem::path& source, const std::filesystem::path& destination,
                           const SymmetricKey& key, ByteView context) const {
  requireUnlocked();
  const SealedFileReader reader(source, key, context);
  auto output = createOutputFile(destination, FileProtection::complete);
  try {
    for (std::int64_t offset = 0; offset < reader.length();) {
      const auto bytes = reader.read(offset, reader.frameSize());
      output.writeAll(bytes);
      offset += static_cast<std::int64_t>(bytes.size());
    }
    output.close();
  } catch (...) {
    output = FileDescriptor();
    ::unlink(destination.c_str());
    throw;
  }
}

}  // namespace tolva::Vault
