#pragma once
// The hash-based primitives of the vault: HKDF-SHA256 (RFC 5869),
// HMAC-SHA256 and SHA-256, through OpenSSL. Pure functions, safe from any
// thread; they cannot fail on a working OpenSSL (a failure of the library
// itself throws std::runtime_error).
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"

#include <array>
#include <string_view>

namespace tolva::Vault {

inline ByteView textBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// 32 bytes of HKDF-SHA256 output. An empty salt stands for 32 zero bytes.
SymmetricKey hkdfSha256(ByteView keyMaterial, ByteView salt, ByteView info);
std::array<std::uint8_t, 32> hmacSha256(ByteView key, ByteView message);
std::array<std::uint8_t, 32> sha256(ByteView data);

}  // namespace tolva::Vault
