#include "LanguagePacks/FolderRemoval.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tolva::LanguagePacks {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::vector<std::string> entryNames(int folderFd, const fs::path& shown) {
  // fdopendir takes over the descriptor it is given, so it gets its own copy.
  const int copy = ::dup(folderFd);
  if (copy < 0) fail("list", shown, errno);
  DIR* dir = ::fdopendir(copy);
  if (!dir) {
    const int error = errno;
    ::close(copy);
    fail("list", shown, error);
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
    errno = 0;
  }
  const int error = errno;
  ::closedir(dir);
  if (error) fail("list", shown, error);
  return names;
}

void removeEntry(int parentFd, const std::string& name, const fs::path& shown) {
  struct stat info {};
  if (::fstatat(parentFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    fail("stat", shown, errno);
  }
  if (!S_ISDIR(info.st_mode)) {
    if (::unlinkat(parentFd, name.c_str(), 0) != 0 && errno != ENOENT) fail("remove", shown, errno);
    return;
  }
  const Descriptor folder{::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
  if (folder.fd < 0) fail("open", shown, errno);
  for (const auto& child : entryNames(folder.fd, shown)) removeEntry(folder.fd, child, shown / child);
  if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) fail("remove", shown, errno);
}

}  // namespace

void removeWithoutFollowingLinks(const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  fs::path parent = normal.parent_path();
  std::string name = normal.filename().string();
  if (name.empty()) {  // a path ending in "/" names its last folder
    name = parent.filename().string();
    parent = parent.parent_path();
  }
  if (name.empty() || name == "." || name == "..") fail("remove", path, EINVAL);
  const Descriptor parentFolder{::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (parentFolder.fd < 0) {
    if (errno == ENOENT) return;
    fail("open", parent, errno);
  }
  removeEntry(parentFolder.fd, name, path);
}

}  // namespace tolva::LanguagePacks
