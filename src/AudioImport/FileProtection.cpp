#include "AudioImport/FileProtection.hpp"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <system_error>

#include "TolvaCore/PrivateFiles.hpp"

namespace tolva::AudioImport {
namespace {

constexpr char backupAttribute[] = "user.xdg.robots.backup";
constexpr char excluded[] = "false";

}  // namespace

void prepareProtectedFolder(const std::filesystem::path& folder) {
  TolvaCore::createPrivateFolders(folder);
  excludeFromBackup(folder);
}

void protectFile(const std::filesystem::path& file) {
  if (::chmod(file.c_str(), 0600) != 0) {
    throw std::filesystem::filesystem_error("protect file", file, std::error_code(errno, std::generic_category()));
  }
  excludeFromBackup(file);
}

void excludeFromBackup(const std::filesystem::path& entry) noexcept {
  ::lsetxattr(entry.c_str(), backupAttribute, excluded, sizeof excluded - 1, 0);
}

}  // namespace tolva::AudioImport
