#include "Vault/X25519PrivateKey.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace tolva::Vault {

X25519PrivateKey::X25519PrivateKey(EVP_PKEY* key) : key_(key, &EVP_PKEY_free) {}

X25519PrivateKey X25519PrivateKey::generate() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519");
  if (!key) throw std::runtime_error("X25519 key generation");
  return X25519PrivateKey(key);
}

std::array<std::uint8_t, X25519PrivateKey::publicKeySize> X25519PrivateKey::publicKey() const {
  std::array<std::uint8_t, publicKeySize> raw{};
  std::size_t length = raw.size();
  if (EVP_PKEY_get_raw_public_key(key_.get(), raw.data(), &length) != 1 || length != raw.size())
    throw std::runtime_error("X25519 public key");
  return raw;
}

std::optional<SecretBytes> X25519PrivateKey::sharedSecret(ByteView peerPublicKey) const {
  if (peerPublicKey.size() != publicKeySize) return std::nullopt;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> peer(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublicKey.data(), peerPublicKey.size()),
      &EVP_PKEY_free);
  if (!peer) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                      &EVP_PKEY_CTX_free);
  Bytes secret(32);
  std::size_t length = secret.size();
  if (!context || EVP_PKEY_derive_init(context.get()) != 1 || EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1 ||
      EVP_PKEY_derive(context.get(), secret.data(), &length) != 1 || length != secret.size())
    return std::nullopt;
  return SecretBytes(std::move(secret));
}

}  // namespace tolva::Vault
