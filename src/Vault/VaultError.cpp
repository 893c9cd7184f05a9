#include "Vault/VaultError.hpp"

namespace tolva::Vault {

const char* VaultError::what() const noexcept {
  switch (kind_) {
    case Kind::keyStore: return "VaultError.keyStore";
    case Kind::io: return "VaultError.io";
    case Kind::locked: return "VaultError.locked";
    case Kind::noMasterKey: return "VaultError.noMasterKey";
    case Kind::masterKeyExists: return "VaultError.masterKeyExists";
    case Kind::passcodeNotSet: return "VaultError.passcodeNotSet";
    case Kind::authenticationFailed: return "VaultError.authenticationFailed";
    case Kind::cannotOpen: return "VaultError.cannotOpen";
    case Kind::malformed: return "VaultError.malformed";
    case Kind::truncated: return "VaultError.truncated";
    case Kind::outOfRange: return "VaultError.outOfRange";
  }
  return "VaultError";
}

}  // namespace tolva::Vault
