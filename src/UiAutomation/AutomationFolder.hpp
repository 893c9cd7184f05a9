#pragma once
#include <filesystem>

namespace tolva::UiAutomation {

// Throws AutomationError::folderNotPrivate unless `folder` is a real folder
// (not a link) owned by this user with mode 0700: anyone else who could
// enter it could drive the application or swap the socket.
void requirePrivateFolder(const std::filesystem::path& folder);

// Throws AutomationError::badSocketPath unless `path` is an absolute path to
// a file that fits a Unix socket's address.
void requireSocketPath(const std::filesystem::path& path);

// Clears the place of the socket at `path` inside its checked folder: a
// socket left by an ended run is removed; anything else there is refused
// (AutomationError::badSocketPath).
void clearSocketPlace(const std::filesystem::path& path);

}  // namespace tolva::UiAutomation
