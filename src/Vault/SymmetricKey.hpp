#pragma once
#include "Vault/Bytes.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace tolva::Vault {

// A 256-bit AES key. Its bytes are overwritten with zeros when the key is
// released, and equality takes the same time whichever bytes differ.
class SymmetricKey {
 public:
  static constexpr std::size_t byteCount = 32;

  // 32 bytes from the secure random source.
  static SymmetricKey random();
  // Throws VaultError::malformed unless `bytes` holds exactly 32 bytes.
  static SymmetricKey fromBytes(ByteView bytes);

  SymmetricKey(const SymmetricKey&) = default;
  SymmetricKey& operator=(const SymmetricKey&) = default;
  ~SymmetricKey();

  std::span<const std::uint8_t, byteCount> bytes() const { return bytes_; }
  bool operator==(const SymmetricKey& other) const;

 private:
  SymmetricKey() = default;
  std::array<std::uint8_t, byteCount> bytes_{};
};

}  // namespace tolva::Vault
