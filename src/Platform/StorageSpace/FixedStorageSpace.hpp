#pragma once
#include "Platform/StorageSpace/StorageSpace.hpp"

namespace tolva::Platform {

// Answers one fixed amount for every path; for tests and previews.
class FixedStorageSpace final : public StorageSpace {
 public:
  explicit FixedStorageSpace(std::optional<std::int64_t> bytes) : bytes_(bytes) {}
  std::optional<std::int64_t> availableBytes(const std::filesystem::path&) const override { return bytes_; }

 private:
  std::optional<std::int64_t> bytes_;
};

}  // namespace tolva::Platform
