#include "Vault/FrameCounter.hpp"

#include "Vault/VaultError.hpp"

namespace tolva::Vault {

std::uint32_t FrameCounter::takeForInnerFrame() {
  if (next_ == std::numeric_limits<std::uint32_t>::max()) throw VaultError::malformed();
  return next_++;
}

}  // namespace tolva::Vault
