#pragma once

namespace tolva::Vault {

// The protection class asked for a file the vault writes. This platform has no
// per-file protection classes: the value is accepted and applies nothing.
enum class FileProtection { complete, completeUnlessOpen, untilFirstUnlock };

}  // namespace tolva::Vault
