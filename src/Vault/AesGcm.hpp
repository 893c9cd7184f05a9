#pragma once
// AES-256-GCM with a 12-byte nonce and a 16-byte tag, the cipher under every
// box and every frame of a sealed file. Safe from any thread.
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"

namespace tolva::Vault::AesGcm {

inline constexpr std::size_t nonceSize = 12;
inline constexpr std::size_t tagSize = 16;

// Writes plaintext.size() bytes of ciphertext to `ciphertext` and the tag to
// `tag`. Returns false when the cipher fails.
bool encrypt(const SymmetricKey& key, const std::uint8_t* nonce, ByteView plaintext, ByteView associatedData,
             std::uint8_t* ciphertext, std::uint8_t* tag);
// Writes ciphertext.size() bytes of plaintext. Returns false when the tag
// does not authenticate (or the cipher fails); `plaintext` is then undefined.
bool decrypt(const SymmetricKey& key, const std::uint8_t* nonce, ByteView ciphertext, ByteView associatedData,
             const std::uint8_t* tag, std::uint8_t* plaintext);

}  // namespace tolva::Vault::AesGcm
