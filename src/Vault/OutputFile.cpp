#include "Vault/OutputFile.hpp"

#include "Vault/FileGuard.hpp"
#include "Vault/VaultError.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolva::Vault {

FileDescriptor createOutputFile(const std::filesystem::path& file, FileProtection) {
  // Removing first makes the new file ours with our mode: truncating an
  // existing file would keep its owner and permissions.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) throw VaultError::io(errno);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw VaultError::io(errno);
  FileDescriptor descriptor(fd);
  try {
    if (::fchmod(fd, 0600) != 0) throw VaultError::io(errno);
    FileGuard::excludeFromBackup(fd);
  } catch (...) {
    descriptor = FileDescriptor();
    ::unlink(file.c_str());
    throw;
  }
  return descriptor;
}

}  // namespace tolva::Vault
