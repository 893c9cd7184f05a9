#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// The kind of a library folder; stored as its raw text.
enum class FolderKind { patient, group, course, general };

template <>
struct RawCases<FolderKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<FolderKind> table[] = {
      {FolderKind::patient, "patient"},
      {FolderKind::group, "group"},
      {FolderKind::course, "course"},
      {FolderKind::general, "general"},
  };
};

}  // namespace tolva::TolvaCore
