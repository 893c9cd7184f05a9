#include "Vault/FileGuard.hpp"

#include "Vault/VaultError.hpp"

#include <cerrno>
#include <sys/xattr.h>

namespace tolva::Vault::FileGuard {

namespace {

constexpr char backupAttribute[] = "user.xdg.robots.backup";
constexpr char excluded[] = "false";

void check(int result) {
  // File systems without user attributes (some tmpfs mounts) cannot carry the
  // mark, and there is nothing else to mark a file with there.
  if (result != 0 && errno != ENOTSUP) throw VaultError::io(errno);
}

}  // namespace

void protect(FileProtection, bool excludeFromBackup, const std::filesystem::path& location) {
  if (!excludeFromBackup) return;
  check(setxattr(location.c_str(), backupAttribute, excluded, sizeof excluded - 1, 0));
}

void excludeFromBackup(int descriptor) {
  check(fsetxattr(descriptor, backupAttribute, excluded, sizeof excluded - 1, 0));
}

}  // namespace tolva::Vault::FileGuard
