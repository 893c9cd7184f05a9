#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "TolvaCore/Date.hpp"

namespace tolva::AudioImport {

// What the file system says of one entry; each fact is absent when it
// cannot be read.
struct FileFacts {
  std::optional<std::int64_t> byteCount;
  std::optional<TolvaCore::Date> creationDate;
  std::optional<TolvaCore::Date> modificationDate;

  enum class Links { follow, describeLink };

  static FileFacts of(const std::filesystem::path& entry, Links links);
};

}  // namespace tolva::AudioImport
