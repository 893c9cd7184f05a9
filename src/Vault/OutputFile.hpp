#pragma once
#include "Vault/FileDescriptor.hpp"
#include "Vault/FileProtection.hpp"

#include <filesystem>

namespace tolva::Vault {

// Creates `file` empty for writing, replacing any file there, private to the
// user (0600 whatever the umask) and marked excluded from backups. A symbolic
// link in its place is replaced, never followed. Throws VaultError::io with
// errno; a file it created but failed to prepare is removed again.
FileDescriptor createOutputFile(const std::filesystem::path& file, FileProtection protection);

}  // namespace tolva::Vault
