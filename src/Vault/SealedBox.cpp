#include "Vault/SealedBox.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "Vault/AesGcm.hpp"
#include "Vault/SecretBytes.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::Vault {

Bytes sealCombined(ByteView plaintext, const SymmetricKey& key, ByteView associatedData) {
  Bytes box(sealedBoxOverhead + plaintext.size());
  TolvaCore::fillSecureRandom(box.data(), AesGcm::nonceSize);
  std::uint8_t* ciphertext = box.data() + AesGcm::nonceSize;
  if (!AesGcm::encrypt(key, box.data(), plaintext, associatedData, ciphertext, ciphertext + plaintext.size()))
    throw VaultError::malformed();
  return box;
}

Bytes openCombined(ByteView box, const SymmetricKey& key, ByteView associatedData) {
  if (box.size() < sealedBoxOverhead) throw VaultError::malformed();
  const std::size_t length = box.size() - sealedBoxOverhead;
  Bytes plaintext(length);
  const ByteView ciphertext = box.subspan(AesGcm::nonceSize, length);
  if (!AesGcm::decrypt(key, box.data(), ciphertext, associatedData, box.data() + AesGcm::nonceSize + length,
                       plaintext.data())) {
    if (!plaintext.empty()) OPENSSL_cleanse(plaintext.data(), plaintext.size());
    throw VaultError::cannotOpen();
  }
  return plaintext;
}

Bytes keyWrapContext(std::string_view label, const TolvaCore::Uuid& identifier) {
  const std::string text = std::string(label) + "|" + identifier.text();
  return Bytes(text.begin(), text.end());
}

Bytes wrapKey(const SymmetricKey& key, const SymmetricKey& wrappingKey, ByteView associatedData) {
  return sealCombined(key.bytes(), wrappingKey, associatedData);
}

SymmetricKey unwrapKey(ByteView box, const SymmetricKey& wrappingKey, ByteView associatedData) {
  const SecretBytes plaintext(openCombined(box, wrappingKey, associatedData));
  return SymmetricKey::fromBytes(plaintext.view());
}

}  // namespace tolva::Vault
