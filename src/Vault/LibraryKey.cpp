#include "Vault/LibraryKey.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"
#include "Vault/SealedBox.hpp"
#include "Vault/VaultError.hpp"

#include <algorithm>

namespace tolva::Vault {

namespace {

ByteView checkedSeed(ByteView seed) {
  if (seed.size() != LibraryKey::seedLength) throw VaultError::malformed();
  return seed;
}

}  // namespace

LibraryKey LibraryKey::generate() {
  const SecretBytes seed(TolvaCore::secureRandomBytes(seedLength));
  return LibraryKey(seed.view());
}

LibraryKey::LibraryKey(ByteView seed) : seed_(checkedSeed(seed)) {}

SymmetricKey LibraryKey::deriveKey(std::string_view info) const {
  return hkdfSha256(seed_.view(), textBytes(Labels::librarySalt), textBytes(info));
}

Bytes LibraryKey::wrapFolderKey(const FolderKey& key, const TolvaCore::Uuid& folder) const {
  return wrapKey(key.symmetricKey, deriveKey(Labels::libraryFolderWrap),
                 keyWrapContext(Labels::libraryFolderWrap, folder));
}

FolderKey LibraryKey::unwrapFolderKey(ByteView box, const TolvaCore::Uuid& folder) const {
  return FolderKey{
      unwrapKey(box, deriveKey(Labels::libraryFolderWrap), keyWrapContext(Labels::libraryFolderWrap, folder))};
}

RecordKey LibraryKey::recordKey() const { return RecordKey{deriveKey(Labels::recordKey)}; }

std::array<std::uint8_t, 16> LibraryKey::checkValue() const {
  const auto code = hmacSha256(deriveKey(Labels::keyCheck).bytes(), textBytes(Labels::keyCheck));
  std::array<std::uint8_t, 16> value{};
  std::copy_n(code.begin(), value.size(), value.begin());
  return value;
}

std::array<std::uint8_t, 32> LibraryKey::leftTag() const {
  Bytes message(Labels::leftMark.begin(), Labels::leftMark.end());
  message.insert(message.end(), seed_.view().begin(), seed_.view().end());
  const SecretBytes wiped(std::move(message));
  return sha256(wiped.view());
}

}  // namespace tolva::Vault
