#pragma once
#include <filesystem>

namespace tolva::AudioImport {

// Copies the bytes of `from` into a new 0600 file `to` and forces them to
// storage. `to` must not exist (a link there is not followed). Reads `from`
// without changing it. On failure removes what it wrote and throws
// std::system_error.
void copyFileContents(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tolva::AudioImport
