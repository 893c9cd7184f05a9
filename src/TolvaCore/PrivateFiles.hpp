#pragma once
// Everything the application writes under its root is private to the user:
// folders 0700 and files 0600, whatever the process umask says.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// Creates `folder` and any missing parents; the ones it creates get mode 0700
// and so does `folder` itself. Throws std::filesystem::filesystem_error.
void createPrivateFolders(const std::filesystem::path& folder);

// Replaces `file` in one step: the bytes go to a new 0600 file beside it,
// are forced to storage, and the new file is renamed over the old one, so a
// reader or a crash sees either the old or the new content. Throws
// std::system_error.
void writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole content, or nullopt when the file cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace tolva::TolvaCore
