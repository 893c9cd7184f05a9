#pragma once
#include "Records/Folder.hpp"

#include <cstdint>
#include <optional>

namespace tolva::Records {

// A folder as the library lists show it.
struct FolderSummary {
  Folder folder;
  std::int64_t sessionCount = 0;
  std::optional<TolvaCore::Date> latestSessionDate;  // the greatest session date; none without sessions

  const TolvaCore::Uuid& id() const { return folder.id; }
  bool operator==(const FolderSummary&) const = default;
};

}  // namespace tolva::Records
