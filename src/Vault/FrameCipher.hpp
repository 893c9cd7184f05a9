#pragma once
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"

#include <array>
#include <cstdint>

namespace tolva::Vault {

// The per-file key and the frame sealing of a sealed file.
//
// Header, 32 bytes: "TLF1", frame size F (big-endian u32, 1 to 2^24), salt
// (16 random bytes), nonce prefix (7 random bytes), one reserved 0 byte.
// Frame i is AES-256-GCM ciphertext ‖ 16-byte tag under the nonce
// prefix ‖ i (big-endian u32) ‖ final flag (1 for the last frame). The file
// key is HKDF-SHA256(caller key, salt, label ‖ header ‖ context), so any
// changed header byte makes every frame fail. A plain value; safe from any
// thread.
class FrameCipher {
 public:
  static constexpr std::size_t headerSize = 32;
  static constexpr std::size_t tagSize = 16;
  static constexpr std::uint32_t largestFrameSize = 1u << 24;
  using Header = std::array<std::uint8_t, headerSize>;
  using Nonce = std::array<std::uint8_t, 12>;

  // A new header for frame size `frameSize`, with fresh random salt and prefix.
  static Header header(std::uint32_t frameSize);

  // Checks `header` and derives the file key. VaultError::malformed when it is
  // not 32 bytes, lacks the magic, has a reserved byte other than 0 or a frame
  // size outside 1…2^24.
  FrameCipher(ByteView header, const SymmetricKey& key, ByteView context);

  std::int64_t frameSize() const { return frameSize_; }
  Nonce nonce(std::uint32_t index, bool isFinal) const;

  // Ciphertext ‖ tag of `plaintext`. VaultError::malformed if the cipher fails.
  Bytes seal(ByteView plaintext, std::uint32_t index, bool isFinal) const;
  // The plaintext of `frame`: VaultError::truncated when it is shorter than a
  // tag, VaultError::cannotOpen when it does not authenticate at this index
  // with this final flag.
  Bytes open(ByteView frame, std::uint32_t index, bool isFinal) const;

 private:
  SymmetricKey key_;
  std::array<std::uint8_t, 7> noncePrefix_{};
  std::int64_t frameSize_ = 0;
};

}  // namespace tolva::Vault
