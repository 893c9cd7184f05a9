#include "Vault/PairingRequest.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "Vault/PairingCode.hpp"
#include "Vault/PairingCodeText.hpp"
#include "Vault/PairingError.hpp"
#include "Vault/PairingSecret.hpp"
#include "Vault/SealedBox.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::Vault {

PairingRequest::PairingRequest() : privateKey_(X25519PrivateKey::generate()) {
  TolvaCore::fillSecureRandom(requestID_.data(), requestID_.size());
  publicKey_ = privateKey_->publicKey();
  Bytes bytes(requestID_.begin(), requestID_.end());
  bytes.insert(bytes.end(), publicKey_.begin(), publicKey_.end());
  code_ = PairingCodeText::encode(PairingCodeText::requestPrefix, bytes);
}

LibraryKey PairingRequest::libraryKey(std::string_view answerCode, TolvaCore::Date now) {
  const auto answer = PairingCodeText::decode(answerCode, PairingCodeText::answerPrefix);
  if (!answer || answer->size() <= PairingSecret::answerHeadSize) throw PairingError::unreadable();
  const ByteView bytes(*answer);
  const ByteView answerKey = bytes.first(X25519PrivateKey::publicKeySize);
  const ByteView head = bytes.first(PairingSecret::answerHeadSize);
  const ByteView box = bytes.subspan(PairingSecret::answerHeadSize);

  // Held to the end, so that of two answers opened at once only one succeeds.
  std::lock_guard lock(privateKeyLock_);
  if (!privateKey_) throw PairingError::alreadyUsed();
  const auto pairingKey = PairingSecret::pairingKey(*privateKey_, answerKey, requestID_);
  if (!pairingKey) throw PairingError::notForThisRequest();
  Bytes opened;
  try {
    opened = openCombined(box, *pairingKey, PairingSecret::associatedData(requestID_, publicKey_, head));
  } catch (const VaultError&) {
    throw PairingError::notForThisRequest();
  }
  const SecretBytes seed(std::move(opened));

  // Trusted only now that the box opened: the expiry is authenticated with it.
  std::uint64_t expiry = 0;
  for (std::size_t i = X25519PrivateKey::publicKeySize; i < PairingSecret::answerHeadSize; ++i)
    expiry = (expiry << 8) | bytes[i];
  if (PairingCode::unixSeconds(now) > expiry) throw PairingError::expired();

  LibraryKey key(seed.view());
  privateKey_.reset();
  return key;
}

}  // namespace tolva::Vault
