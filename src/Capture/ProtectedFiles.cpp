#include "Capture/ProtectedFiles.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tolva::Capture {

void createProtectedDirectory(const std::filesystem::path& folder) { TolvaCore::createPrivateFolders(folder); }

void createProtectedFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    throw std::system_error(saved, std::generic_category(), "create " + file.string());
  }
  ::close(fd);
}

void protectFile(const std::filesystem::path& file) noexcept { ::chmod(file.c_str(), 0600); }

void syncDirectory(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    throw std::system_error(saved, std::generic_category(), "sync " + folder.string());
  }
  ::close(fd);
}

}  // namespace tolva::Capture
