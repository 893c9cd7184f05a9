#pragma once
#include "TolvaCore/Date.hpp"
#include "Vault/LibraryKey.hpp"

#include <string>
#include <string_view>

namespace tolva::Vault::PairingCode {

// How long an answer may be opened after it was made.
inline constexpr double answerLifetimeSeconds = 120;

// On a device holding the library key, answers a request code: the answer
// code ("TOLVA-KEY1." and 115 characters for an 18-byte seed) carries the seed
// sealed to the request's key, valid until `now` + 120 s (whole seconds).
// Only ever called when the user asks to answer a code: nothing answers on
// its own. Throws PairingError::unreadable for an unusable request code;
// VaultError::malformed if sealing fails.
std::string answer(std::string_view requestCode, const LibraryKey& key, TolvaCore::Date now);

// Whole seconds since 1970 of `date`, cut toward zero; 0 before 1970.
std::uint64_t unixSeconds(TolvaCore::Date date);

}  // namespace tolva::Vault::PairingCode
