#pragma once
// What both sides of a pairing compute alike: the key that seals the seed and
// the associated data that binds the box to the request and the answer's head.
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"
#include "Vault/X25519PrivateKey.hpp"

#include <optional>

namespace tolva::Vault::PairingSecret {

inline constexpr std::size_t requestIDSize = 16;
// Answer public key (32) and expiry (8): authenticated with the box.
inline constexpr std::size_t answerHeadSize = 40;

// HKDF-SHA256(X25519(own, peer), salt = request id, info = pairing label);
// nullopt when the agreement fails.
std::optional<SymmetricKey> pairingKey(const X25519PrivateKey& own, ByteView peerPublicKey, ByteView requestID);

// label ‖ "|" ‖ request id ‖ requester's public key ‖ answer head: 112 bytes.
Bytes associatedData(ByteView requestID, ByteView requesterPublicKey, ByteView answerHead);

}  // namespace tolva::Vault::PairingSecret
