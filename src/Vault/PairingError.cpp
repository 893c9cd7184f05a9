#include "Vault/PairingError.hpp"

namespace tolva::Vault {

const char* PairingError::what() const noexcept {
  switch (kind_) {
    case Kind::unreadable: return "PairingError.unreadable";
    case Kind::expired: return "PairingError.expired";
    case Kind::alreadyUsed: return "PairingError.alreadyUsed";
    case Kind::notForThisRequest: return "PairingError.notForThisRequest";
  }
  return "PairingError";
}

}  // namespace tolva::Vault
