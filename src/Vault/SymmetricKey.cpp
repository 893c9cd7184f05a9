#include "Vault/SymmetricKey.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "Vault/VaultError.hpp"

#include <openssl/crypto.h>

#include <algorithm>

namespace tolva::Vault {

SymmetricKey SymmetricKey::random() {
  SymmetricKey key;
  TolvaCore::fillSecureRandom(key.bytes_.data(), byteCount);
  return key;
}

SymmetricKey SymmetricKey::fromBytes(ByteView bytes) {
  if (bytes.size() != byteCount) throw VaultError::malformed();
  SymmetricKey key;
  std::copy(bytes.begin(), bytes.end(), key.bytes_.begin());
  return key;
}

SymmetricKey::~SymmetricKey() { OPENSSL_cleanse(bytes_.data(), byteCount); }

bool SymmetricKey::operator==(const SymmetricKey& other) const {
  return CRYPTO_memcmp(bytes_.data(), other.bytes_.data(), byteCount) == 0;
}

}  // namespace tolva::Vault
