#pragma once
// The text form of both pairing codes: a prefix, then URL-safe Base64 of the
// code's bytes without "=" padding.
#include "Vault/Bytes.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tolva::Vault::PairingCodeText {

inline constexpr std::string_view requestPrefix = "TOLVA-ASK1.";
inline constexpr std::string_view answerPrefix = "TOLVA-KEY1.";

std::string encode(std::string_view prefix, ByteView bytes);

// The bytes of a code. White space and line breaks around it are accepted;
// nullopt for a different prefix (case included) or any character inside that
// is not Base64, white space among them.
std::optional<Bytes> decode(std::string_view text, std::string_view prefix);

}  // namespace tolva::Vault::PairingCodeText
