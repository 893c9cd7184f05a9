#pragma once
// Boxes: AES-256-GCM in combined form, nonce (12) ‖ ciphertext ‖ tag (16),
// always 28 bytes longer than the plaintext. The key and the associated data
// come from outside; nothing else is stored. Stateless, safe from any thread.
#include "TolvaCore/Uuid.hpp"
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"

#include <string_view>

namespace tolva::Vault {

inline constexpr std::size_t sealedBoxOverhead = 28;

// A box of `plaintext` under `key` with a fresh random nonce, so the same input
// never gives the same box twice. Throws VaultError::malformed if the cipher fails.
Bytes sealCombined(ByteView plaintext, const SymmetricKey& key, ByteView associatedData);

// The plaintext of `box`. Throws VaultError::malformed for fewer than 28 bytes
// and VaultError::cannotOpen when it does not authenticate under `key` and
// `associatedData`.
Bytes openCombined(ByteView box, const SymmetricKey& key, ByteView associatedData);

// The associated data that binds a wrapped key to its owner:
// label ‖ "|" ‖ the identifier's upper-case 36-character text.
Bytes keyWrapContext(std::string_view label, const TolvaCore::Uuid& identifier);

// Wrapping is sealing a key's 32 bytes; unwrapping also checks that exactly
// 32 bytes came out (VaultError::malformed otherwise).
Bytes wrapKey(const SymmetricKey& key, const SymmetricKey& wrappingKey, ByteView associatedData);
SymmetricKey unwrapKey(ByteView box, const SymmetricKey& wrappingKey, ByteView associatedData);

}  // namespace tolva::Vault
