#pragma once
#include "TolvaCore/FolderKind.hpp"

#include <optional>

namespace tolva::AppModel {

// Which folder kinds the folder list shows: every kind, or one.
struct FolderFilter {
  std::optional<TolvaCore::FolderKind> kind;  // none: all

  static FolderFilter all() { return {}; }
  static FolderFilter of(TolvaCore::FolderKind kind) { return {kind}; }
  bool isAll() const { return !kind; }
  bool operator==(const FolderFilter&) const = default;
};

}  // namespace tolva::AppModel
