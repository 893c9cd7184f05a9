#pragma once
#include <filesystem>

namespace tolva::LanguagePacks {

// Removes `path` and everything below it without ever following a symbolic
// link: a link is removed as a link, never entered, so a link planted in a
// pack folder cannot make a removal reach outside it. The walk holds each
// folder open by descriptor, so a folder swapped for a link while the walk
// runs is refused rather than followed. Nothing at `path` is no error.
// Throws std::filesystem::filesystem_error.
void removeWithoutFollowingLinks(const std::filesystem::path& path);

}  // namespace tolva::LanguagePacks
