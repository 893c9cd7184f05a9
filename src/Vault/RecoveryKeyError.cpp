#include "Vault/RecoveryKeyError.hpp"

namespace tolva::Vault {

const char* RecoveryKeyError::what() const noexcept {
  switch (kind_) {
    case Kind::wrongLength: return "RecoveryKeyError.wrongLength";
    case Kind::invalidCharacter: return "RecoveryKeyError.invalidCharacter";
    case Kind::mistyped: return "RecoveryKeyError.mistyped";
  }
  return "RecoveryKeyError";
}

}  // namespace tolva::Vault
