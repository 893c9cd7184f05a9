#pragma once
#include "Vault/Bytes.hpp"
#include "Vault/SecretBytes.hpp"

#include <array>
#include <memory>
#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

namespace tolva::Vault {

// A Curve25519 key-agreement key of its own for each pairing request or
// answer. OpenSSL wipes the private half when the key is released.
class X25519PrivateKey {
 public:
  static constexpr std::size_t publicKeySize = 32;

  static X25519PrivateKey generate();

  // The raw 32-byte public key.
  std::array<std::uint8_t, publicKeySize> publicKey() const;
  // The shared secret with `peerPublicKey`; nullopt when the peer's key is not
  // 32 bytes or the agreement fails (a low-order point gives no secret).
  std::optional<SecretBytes> sharedSecret(ByteView peerPublicKey) const;

 private:
  explicit X25519PrivateKey(EVP_PKEY* key);
  std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace tolva::Vault
