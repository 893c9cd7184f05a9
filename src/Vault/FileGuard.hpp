#pragma once
#include "Vault/FileProtection.hpp"

#include <filesystem>

namespace tolva::Vault::FileGuard {

// With `excludeFromBackup`, marks the file or folder so that backup tools
// leave it out (the desktop's "user.xdg.robots.backup" attribute set to
// "false"); a file system that cannot hold such marks has nothing to mark.
// Without it, does nothing. The protection class applies nothing here.
// Throws VaultError::io with errno when the mark cannot be set.
void protect(FileProtection protection, bool excludeFromBackup, const std::filesystem::path& location);

// The same mark on an open file.
void excludeFromBackup(int descriptor);

}  // namespace tolva::Vault::FileGuard
