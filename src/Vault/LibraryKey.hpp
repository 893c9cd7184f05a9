#pragma once
#include "TolvaCore/Uuid.hpp"
#include "Vault/Bytes.hpp"
#include "Vault/Keys.hpp"
#include "Vault/RecordKey.hpp"
#include "Vault/SecretBytes.hpp"

#include <array>
#include <string_view>

namespace tolva::Vault {

// The key every device of a synced library shares: 18 random bytes, from
// which the folder wrapping key for sync, the record key, the check value and
// the left tag are derived. Needs neither the vault nor its master key. A
// plain value; its seed is wiped when released.
class LibraryKey {
 public:
  static constexpr std::size_t seedLength = 18;

  static LibraryKey generate();
  // A copy of `seed`. VaultError::malformed unless it is 18 bytes.
  explicit LibraryKey(ByteView seed);

  ByteView seed() const { return seed_.view(); }

  // HKDF-SHA256(seed, salt = library salt label, info = `info`), 32 bytes.
  SymmetricKey deriveKey(std::string_view info) const;

  // The folder key sealed for sync, bound to the folder's identifier.
  Bytes wrapFolderKey(const FolderKey& key, const TolvaCore::Uuid& folder) const;
  // VaultError::cannotOpen for another library key, folder or altered bytes;
  // malformed for a short box or a plaintext other than 32 bytes.
  FolderKey unwrapFolderKey(ByteView box, const TolvaCore::Uuid& folder) const;

  RecordKey recordKey() const;
  // Equal seeds give equal check values: how a device tells whether its key
  // is the one the cloud library was made with.
  std::array<std::uint8_t, 16> checkValue() const;
  // Identifies the key without revealing its seed; marks a library left.
  std::array<std::uint8_t, 32> leftTag() const;

  bool operator==(const LibraryKey&) const = default;

 private:
  SecretBytes seed_;
};

}  // namespace tolva::Vault
