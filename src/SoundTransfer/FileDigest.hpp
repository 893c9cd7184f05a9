#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tolva::SoundTransfer {

// A sound part's size and SHA-256, as it lies on disk.
struct FileDigest {
  std::int64_t byteCount = 0;
  std::array<std::uint8_t, 32> sha256{};

  bool operator==(const FileDigest&) const = default;
};

// Reads the file in chunks of 1 MiB, so no file is ever held whole. None when
// the file cannot be opened; a read that fails midway ends the file there.
std::optional<FileDigest> fileDigest(const std::filesystem::path& file);

}  // namespace tolva::SoundTransfer
