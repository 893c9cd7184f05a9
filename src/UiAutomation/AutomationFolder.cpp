#include "UiAutomation/AutomationFolder.hpp"

#include "UiAutomation/AutomationError.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tolva::UiAutomation {

void requirePrivateFolder(const std::filesystem::path& folder) {
  const auto refuse = [&](const std::string& why) {
    throw AutomationError(AutomationError::Case::folderNotPrivate, folder.string() + ": " + why);
  };
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) refuse(std::strerror(errno));
  struct stat status {};
  const bool read = fstat(descriptor, &status) == 0;
  close(descriptor);
  if (!read) refuse("its owner and mode cannot be read");
  if (status.st_uid != geteuid()) refuse("it belongs to another user");
  if ((status.st_mode & 07777) != 0700) refuse("its mode is not 0700");
}

namespace {

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& why) {
  throw AutomationError(AutomationError::Case::badSocketPath, path.string() + ": " + why);
}

}  // namespace

void requireSocketPath(const std::filesystem::path& path) {
  if (!path.is_absolute() || !path.has_filename()) refuse(path, "not an absolute path to a file");
  if (path.string().size() >= sizeof(sockaddr_un::sun_path)) refuse(path, "too long for a socket");
}

void clearSocketPlace(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    refuse(path, std::strerror(errno));
  }
  if (!S_ISSOCK(status.st_mode)) refuse(path, "something other than a socket is there");
  if (unlink(path.c_str()) != 0) refuse(path, std::strerror(errno));
}

}  // namespace tolva::UiAutomation
