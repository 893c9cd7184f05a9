#pragma once
#include <filesystem>
#include <string_view>

namespace tolva::Tolva {

inline constexpr std::string_view applicationIdentifier = "app.tolva.Tolva";

// Where the instance lock and socket live: a folder named by the application
// identifier in the user's runtime folder ($XDG_RUNTIME_DIR), or, without
// one, the identifier and the user id in the system's temporary folder.
std::filesystem::path instanceFolderPath();

// Makes `folder` (its parent exists) with mode 0700, or takes the one that
// is there after checking that it is a real folder of this user and making it
// 0700. Throws InstanceError::folderNotPrivate otherwise: a folder that
// someone else controls would let them answer in place of the first
// instance.
void preparePrivateFolder(const std::filesystem::path& folder);

}  // namespace tolva::Tolva
