#include "Vault/PairingSecret.hpp"

#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"

namespace tolva::Vault::PairingSecret {

std::optional<SymmetricKey> pairingKey(const X25519PrivateKey& own, ByteView peerPublicKey, ByteView requestID) {
  const auto shared = own.sharedSecret(peerPublicKey);
  if (!shared) return std::nullopt;
  return hkdfSha256(shared->view(), requestID, textBytes(Labels::devicePairing));
}

Bytes associatedData(ByteView requestID, ByteView requesterPublicKey, ByteView answerHead) {
  Bytes data(Labels::devicePairing.begin(), Labels::devicePairing.end());
  data.push_back('|');
  data.insert(data.end(), requestID.begin(), requestID.end());
  data.insert(data.end(), requesterPublicKey.begin(), requesterPublicKey.end());
  data.insert(data.end(), answerHead.begin(), answerHead.end());
  return data;
}

}  // namespace tolva::Vault::PairingSecret
