#include "Vault/RecordKey.hpp"

#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"
#include "Vault/SealedBox.hpp"

#include "TolvaCore/Hex.hpp"

namespace tolva::Vault {

RecordKey RecordKey::fromData(ByteView data) { return RecordKey{SymmetricKey::fromBytes(data)}; }

Bytes RecordKey::data() const { return Bytes(symmetricKey.bytes().begin(), symmetricKey.bytes().end()); }

Bytes RecordKey::seal(ByteView plaintext, ByteView associatedData) const {
  return sealCombined(plaintext, symmetricKey, associatedData);
}

Bytes RecordKey::open(ByteView box, ByteView associatedData) const {
  return openCombined(box, symmetricKey, associatedData);
}

std::string RecordKey::recordName(std::string_view recordType, const TolvaCore::Uuid& item) const {
  const auto namingKey = hkdfSha256(symmetricKey.bytes(), {}, textBytes(Labels::recordNames));
  const std::string text = std::string(recordType) + "|" + item.text();
  const auto code = hmacSha256(namingKey.bytes(), textBytes(text));
  return TolvaCore::lowerHex(std::span(code).first(16));
}

}  // namespace tolva::Vault
