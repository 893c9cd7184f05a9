#pragma once
// Recording folders, segment files and journals hold clinical sound: folders
// are 0700 and files 0600 whatever the umask.
#include <filesystem>

namespace tolva::Capture {

// Creates `folder` with its missing parents, all 0700, and makes an existing
// one 0700. Throws std::filesystem::filesystem_error.
void createProtectedDirectory(const std::filesystem::path& folder);

// Creates an empty 0600 file, replacing an existing one. Throws
// std::system_error carrying the path, also (ELOOP) when a symbolic link
// lies there: what it points to is never written.
void createProtectedFile(const std::filesystem::path& file);

// Makes an existing file 0600; a failure changes nothing worth reporting.
void protectFile(const std::filesystem::path& file) noexcept;

// Forces the folder's entries (new and removed names) to storage, so a file
// whose data was synced is also found after a power loss. Throws
// std::system_error.
void syncDirectory(const std::filesystem::path& folder);

}  // namespace tolva::Capture
