#include "Vault/PairingCode.hpp"

#include "Vault/PairingCodeText.hpp"
#include "Vault/PairingError.hpp"
#include "Vault/PairingSecret.hpp"
#include "Vault/SealedBox.hpp"

#include <cmath>

namespace tolva::Vault::PairingCode {

namespace {

constexpr std::size_t requestSize = PairingSecret::requestIDSize + X25519PrivateKey::publicKeySize;

}  // namespace

std::uint64_t unixSeconds(TolvaCore::Date date) {
  const double seconds = std::trunc(date.unixSeconds());
  return seconds <= 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

std::string answer(std::string_view requestCode, const LibraryKey& key, TolvaCore::Date now) {
  const auto request = PairingCodeText::decode(requestCode, PairingCodeText::requestPrefix);
  if (!request || request->size() != requestSize) throw PairingError::unreadable();
  const ByteView requestID = ByteView(*request).first(PairingSecret::requestIDSize);
  const ByteView requesterKey = ByteView(*request).subspan(PairingSecret::requestIDSize);

  const auto own = X25519PrivateKey::generate();
  const auto pairingKey = PairingSecret::pairingKey(own, requesterKey, requestID);
  if (!pairingKey) throw PairingError::unreadable();

  Bytes code;
  const auto publicKey = own.publicKey();
  code.insert(code.end(), publicKey.begin(), publicKey.end());
  const std::uint64_t expiry = unixSeconds(now.advanced(answerLifetimeSeconds));
  for (int shift = 56; shift >= 0; shift -= 8) code.push_back(static_cast<std::uint8_t>(expiry >> shift));

  const auto box = sealCombined(key.seed(), *pairingKey, PairingSecret::associatedData(requestID, requesterKey, code));
  code.insert(code.end(), box.begin(), box.end());
  return PairingCodeText::encode(PairingCodeText::answerPrefix, code);
}

}  // namespace tolva::Vault::PairingCode
