#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// Which of the two speech-detection settings a list of speech regions was
// made with; a job keeps one list per setting for every track.
enum class VADOperatingPoint { strict, permissive };

template <>
struct RawCases<VADOperatingPoint> {
  static constexpr bool listable = true;
  static constexpr RawCase<VADOperatingPoint> table[] = {
      {VADOperatingPoint::strict, "strict"},
      {VADOperatingPoint::permissive, "permissive"},
  };
};

}  // namespace tolva::TolvaCore
