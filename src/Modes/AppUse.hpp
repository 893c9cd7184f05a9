#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Modes {

// The kind of practice the application is set up for, chosen at setup and
// kept with the owner's settings; stored as its raw text.
enum class AppUse { general, therapy };

}  // namespace tolva::Modes

template <>
struct tolva::TolvaCore::RawCases<tolva::Modes::AppUse> {
  static constexpr bool listable = true;
  static constexpr RawCase<Modes::AppUse> table[] = {
      {Modes::AppUse::general, "general"},
      {Modes::AppUse::therapy, "therapy"},
  };
};
