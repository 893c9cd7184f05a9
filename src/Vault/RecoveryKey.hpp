#pragma once
#include "Vault/LibraryKey.hpp"

#include <string>
#include <string_view>

namespace tolva::Vault::RecoveryKey {

// The 32 symbols, without I, O, 0 and 1.
inline constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The key as the user writes it down: the seed and a 2-byte checksum (SHA-256
// of label ‖ seed) in 32 symbols of 5 bits each, most significant bit first,
// as 8 groups of 4 joined by "-" (39 characters).
std::string text(const LibraryKey& key);

// The key a typed text carries. Case does not matter, and white space,
// punctuation and symbols anywhere are skipped. Throws RecoveryKeyError:
// invalidCharacter first (its place among the characters that count), then
// wrongLength, then mistyped.
LibraryKey libraryKey(std::string_view text);

}  // namespace tolva::Vault::RecoveryKey
