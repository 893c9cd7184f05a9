#pragma once
// Imported sound and handed-over files hold clinical sound: folders are 0700
// and files 0600 whatever the umask, and both are marked for backup tools to
// skip (the freedesktop attribute user.xdg.robots.backup = "false").
#include <filesystem>

namespace tolva::AudioImport {

// Creates `folder` and its missing parents as 0700 (an existing folder
// counts as created, and is made 0700) and throws
// std::filesystem::filesystem_error when that fails. Then excludes it from
// backup, ignoring a failure.
void prepareProtectedFolder(const std::filesystem::path& folder);

// Makes the file 0600, throwing std::filesystem::filesystem_error when that
// is refused; then excludes it from backup, ignoring a failure.
void protectFile(const std::filesystem::path& file);

// Marks a file or folder for backup tools to skip; a file system without
// user attributes keeps no mark, which is not an error.
void excludeFromBackup(const std::filesystem::path& entry) noexcept;

}  // namespace tolva::AudioImport
