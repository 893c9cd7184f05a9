#include "Vault/RecoveryKey.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextCase.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"
#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"
#include "Vault/RecoveryKeyError.hpp"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <optional>

namespace tolva::Vault::RecoveryKey {

namespace {

constexpr std::size_t symbolCount = 32;
constexpr std::size_t keyByteCount = 20;
using KeyBytes = std::array<std::uint8_t, keyByteCount>;

std::array<std::uint8_t, 2> checksum(ByteView seed) {
  Bytes message(Labels::recoveryKey.begin(), Labels::recoveryKey.end());
  message.insert(message.end(), seed.begin(), seed.end());
  const SecretBytes wiped(std::move(message));
  const auto digest = sha256(wiped.view());
  return {digest[0], digest[1]};
}

// Separators people type between groups, and anything decorative.
bool isSkipped(std::string_view character) {
  const char32_t first = TolvaCore::unicodeScalars(character).front();
  if (TolvaCore::isWhiteSpace(first)) return true;
  const auto group = TolvaCore::categoryGroup(first);
  return group == TolvaCore::CategoryGroup::punctuation || group == TolvaCore::CategoryGroup::symbol;
}

std::optional<std::uint8_t> symbolValue(std::string_view character) {
  if (character.size() != 1) return std::nullopt;
  const auto at = alphabet.find(character[0]);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(at);
}

}  // namespace

std::string text(const LibraryKey& key) {
  KeyBytes bytes{};
  std::copy(key.seed().begin(), key.seed().end(), bytes.begin());
  const auto sum = checksum(key.seed());
  std::copy(sum.begin(), sum.end(), bytes.begin() + LibraryKey::seedLength);

  std::string result;
  for (std::size_t symbol = 0; symbol < symbolCount; ++symbol) {
    if (symbol > 0 && symbol % 4 == 0) result += '-';
    unsigned value = 0;
    for (std::size_t bit = symbol * 5; bit < symbol * 5 + 5; ++bit)
      value = (value << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1u);
    result += alphabet[value];
  }
  OPENSSL_cleanse(bytes.data(), bytes.size());
  return result;
}

LibraryKey libraryKey(std::string_view text) {
  const std::string upper = TolvaCore::uppercased(text);
  std::vector<std::uint8_t> values;
  std::int64_t counted = 0;
  for (const auto character : TolvaCore::graphemeClusters(upper)) {
    if (isSkipped(character)) continue;
    ++counted;
    const auto value = symbolValue(character);
    if (!value) throw RecoveryKeyError::invalidCharacter(counted);
    values.push_back(*value);
  }
  if (values.size() != symbolCount) throw RecoveryKeyError::wrongLength(static_cast<std::int64_t>(values.size()));

  KeyBytes bytes{};
  for (std::size_t bit = 0; bit < symbolCount * 5; ++bit)
    if ((values[bit / 5] >> (4 - bit % 5)) & 1u) bytes[bit / 8] |= std::uint8_t(0x80u >> (bit % 8));
  OPENSSL_cleanse(values.data(), values.size());

  const ByteView seed = ByteView(bytes).first(LibraryKey::seedLength);
  const auto expected = checksum(seed);
  const bool matches = std::equal(expected.begin(), expected.end(), bytes.begin() + LibraryKey::seedLength);
  if (!matches) {
    OPENSSL_cleanse(bytes.data(), bytes.size());
    throw RecoveryKeyError::mistyped();
  }
  LibraryKey key(seed);
  OPENSSL_cleanse(bytes.data(), bytes.size());
  return key;
}

}  // namespace tolva::Vault::RecoveryKey
