#pragma once
#include "Platform/StorageSpace/StorageSpace.hpp"

namespace tolva::Platform {

// statvfs of the nearest existing folder on the way to the path: the packs
// folder is asked about before the first pack creates it.
class LinuxStorageSpace final : public StorageSpace {
 public:
  std::optional<std::int64_t> availableBytes(const std::filesystem::path& path) const override;
};

}  // namespace tolva::Platform
