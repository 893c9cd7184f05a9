#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// Who takes part in a therapy session; stored as its raw text.
enum class SessionType { individual, couple, family };

template <>
struct RawCases<SessionType> {
  static constexpr bool listable = true;
  static constexpr RawCase<SessionType> table[] = {
      {SessionType::individual, "individual"},
      {SessionType::couple, "couple"},
      {SessionType::family, "family"},
  };
};

}  // namespace tolva::TolvaCore
