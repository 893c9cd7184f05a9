#include "Tolva/InstanceFolder.hpp"

#include "Tolva/InstanceError.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tolva::Tolva {

std::filesystem::path instanceFolderPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::filesystem::path(runtime) / applicationIdentifier;
  return std::filesystem::temp_directory_path() /
         (std::string(applicationIdentifier) + "-" + std::to_string(geteuid()));
}

void preparePrivateFolder(const std::filesystem::path& folder) {
  const auto refuse = [&](const std::string& why) {
    throw InstanceError(InstanceError::Case::folderNotPrivate, folder.string() + ": " + why);
  };
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) refuse(std::strerror(errno));
  // Opened without following a link, so the checks below are of the folder
  // itself and cannot be switched under us.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) refuse(std::strerror(errno));
  struct stat status {};
  const bool ours = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
  const bool private_ = ours && ((status.st_mode & 07777) == 0700 || fchmod(descriptor, 0700) == 0);
  close(descriptor);
  if (!ours) refuse("it belongs to another user");
  if (!private_) refuse("its mode cannot be made 0700");
}

}  // namespace tolva::Tolva
