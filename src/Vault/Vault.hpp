#pragma once
#include "TolvaCore/Uuid.hpp"
#include "Vault/Bytes.hpp"
#include "Vault/FileProtection.hpp"
#include "Vault/KeyStore.hpp"
#include "Vault/Keys.hpp"
#include "Vault/WrappedKey.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tolva::Vault {

// The one way to the master key and every key hanging from it. While locked
// (no master key in memory) every keyed operation throws VaultError::locked
// before touching anything, whichever key the caller holds.
//
// Safe from any thread: a lock guards only the loaded master key and is held
// just to copy it in or out, never across a store call, a derivation, a cipher
// or file work. A lock() racing with a running operation does not stop it.
// unlock, sealFile and unsealFile block the calling thread (for the user's
// authentication or for file work): call them from a worker, never the UI.
class Vault {
 public:
  // A locked vault over `keyStore`.
  explicit Vault(std::shared_ptr<KeyStore> keyStore);

  bool isUnlocked() const;
  // Whether the store holds a master key; its failure is passed on.
  bool hasMasterKey() const;
  // Draws and stores a new master key and keeps it loaded. Store failures
  // (masterKeyExists, passcodeNotSet, keyStore) leave the vault as it was.
  void createMasterKey();
  // Reads the master key from the store, which asks the user with `reason`,
  // even when already unlocked (so it also serves to confirm a sensitive
  // action). VaultError::malformed for a stored key that is not 32 bytes;
  // store failures passed on; either way the loaded key stays as it was.
  void unlock(const std::string& reason);
  // Returns at once when unlocked; otherwise unlock(reason).
  void unlockIfNeeded(const std::string& reason);
  void lock();
  // Locks, then deletes the stored master key (its failure is passed on).
  // Everything wrapped under it becomes unreadable.
  void eraseMasterKey();

  // HKDF-SHA256 of the master key, no salt, `info` as info.
  SymmetricKey deriveKey(std::string_view info) const;
  // An independent key per purpose word, the same for the same master key.
  DeviceKey deviceKey(std::string_view purpose) const;

  // Folder keys wrap under a master-derived key, bound to the folder's id.
  WrappedKey wrapFolderKey(const FolderKey& key, const TolvaCore::Uuid& folder) const;
  // VaultError::cannotOpen for another folder, master key or altered bytes;
  // malformed for a short box or a plaintext other than 32 bytes.
  FolderKey unwrapFolderKey(const WrappedKey& wrapped, const TolvaCore::Uuid& folder) const;
  std::pair<FolderKey, WrappedKey> newFolderKey(const TolvaCore::Uuid& folder) const;

  // Session keys wrap under their folder's key, bound to the session's id.
  WrappedKey wrapSessionKey(const SessionKey& key, const TolvaCore::Uuid& session, const FolderKey& folderKey) const;
  SessionKey unwrapSessionKey(const WrappedKey& wrapped, const TolvaCore::Uuid& session,
                              const FolderKey& folderKey) const;
  std::pair<SessionKey, WrappedKey> newSessionKey(const TolvaCore::Uuid& session, const FolderKey& folderKey) const;

  // A box of `plaintext` under any key (see SealedBox.hpp).
  template <SealingKey K>
  Bytes seal(ByteView plaintext, const K& key, ByteView associatedData) const {
    return sealWith(plaintext, key.symmetricKey, associatedData);
  }
  template <SealingKey K>
  Bytes open(ByteView box, const K& key, ByteView associatedData) const {
    return openWith(box, key.symmetricKey, associatedData);
  }

  // Writes a sealed copy of the plain `source` to `destination` (frames of
  // 65,536 bytes; `context` enters the file key and must be given again to
  // unseal). The destination is replaced, 0600 and excluded from backups; on
  // any failure it is removed, so a sealed file is complete or absent.
  // VaultError::locked, io, malformed.
  template <SealingKey K>
  void sealFile(const std::filesystem::path& source, const std::filesystem::path& destination, const K& key,
                ByteView context, FileProtection protection) const {
    sealFileWith(source, destination, key.symmetricKey, context, protection);
  }
  // Writes the plain content of the sealed `source` to `destination` (0600,
  // excluded from backups, replacing any file there); on failure no
  // destination is left. The reader's errors pass on unchanged.
  template <SealingKey K>
  void unsealFile(const std::filesystem::path& source, const std::filesystem::path& destination, const K& key,
                  ByteView context) const {
    unsealFileWith(source, destination, key.symmetricKey, context);
  }

  static constexpr std::uint32_t fileFrameSize = 65'536;

 private:
  void requireUnlocked() const;
  SymmetricKey masterKey() const;
  SymmetricKey folderWrappingKey() const;

  Bytes sealWith(ByteView plaintext, const SymmetricKey& key, ByteView associatedData) const;
  Bytes openWith(ByteView box, const SymmetricKey& key, ByteView associatedData) const;
  void sealFileWith(const std::filesystem::path& source, const std::filesystem::path& destination,
                    const SymmetricKey& key, ByteView context, FileProtection protection) const;
  void unsealFileWith(const std::filesystem::path& source, const std::filesystem::path& destination,
                      const SymmetricKey& key, ByteView context) const;

  std::shared_ptr<KeyStore> keyStore_;
  mutable std::mutex masterLock_;
  std::optional<SymmetricKey> master_;
};

}  // namespace tolva::Vault
