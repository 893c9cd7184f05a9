#pragma once
#include "TolvaCore/Date.hpp"
#include "Vault/LibraryKey.hpp"
#include "Vault/X25519PrivateKey.hpp"

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::Vault {

// A new device's request for the library key: a fresh key-agreement key and
// request id, shown as the request code ("TOLVA-ASK1." and 64 characters). It
// takes one answer: once an answer has opened, its private key is gone for
// good. Safe from several threads; of two answers opened at once only one can
// succeed.
class PairingRequest {
 public:
  PairingRequest();
  PairingRequest(const PairingRequest&) = delete;
  PairingRequest& operator=(const PairingRequest&) = delete;

  const std::string& code() const { return code_; }
  const std::array<std::uint8_t, 16>& requestID() const { return requestID_; }
  const std::array<std::uint8_t, 32>& publicKey() const { return publicKey_; }

  // Opens an answer code made for this request at `now`. Throws PairingError:
  // unreadable (not an answer code), alreadyUsed (an answer already opened),
  // notForThisRequest (made for another request, or altered, expiry
  // included), expired (opened in a later second than its expiry); or
  // VaultError::malformed when the sealed seed is not 18 bytes. After any
  // failure the request can still take a correct answer.
  LibraryKey libraryKey(std::string_view answerCode, TolvaCore::Date now);

 private:
  std::array<std::uint8_t, 16> requestID_{};
  std::array<std::uint8_t, 32> publicKey_{};
  std::string code_;
  std::mutex privateKeyLock_;
  std::optional<X25519PrivateKey> privateKey_;
};

}  // namespace tolva::Vault
