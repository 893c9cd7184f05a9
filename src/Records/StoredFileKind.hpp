#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Records {

// What a registered file of a session is; stored as its raw text.
enum class StoredFileKind { masterAudio, workingCopy, other };

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::StoredFileKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<Records::StoredFileKind> table[] = {
      {Records::StoredFileKind::masterAudio, "masterAudio"},
      {Records::StoredFileKind::workingCopy, "workingCopy"},
      {Records::StoredFileKind::other, "other"},
  };
};
