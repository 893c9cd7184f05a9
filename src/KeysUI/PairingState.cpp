#include "KeysUI/PairingState.hpp"

namespace tolva::KeysUI {

bool sameFailure(const std::optional<PairingFailure>& a, const std::optional<PairingFailure>& b) {
  if (!a || !b) return !a && !b;
  if (a->kind != b->kind) return false;
  return a->kind != PairingFailure::Kind::failed || a->failure == b->failure;
}

}  // namespace tolva::KeysUI
