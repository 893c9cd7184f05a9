#pragma once
#include "TolvaCore/Precondition.hpp"

#include <cmath>
#include <cstdint>

namespace tolva::TolvaCore {

// `value` rounded to the nearest integer, halves away from zero. Throws
// std::logic_error when it is not finite or does not fit a signed 64-bit
// integer (2^63 itself is out: it is the first double past INT64_MAX).
inline std::int64_t roundedToInt64(double value) {
  const double rounded = std::round(value);
  precondition(std::isfinite(rounded) && rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0,
               "value does not fit a signed 64-bit integer");
  return static_cast<std::int64_t>(rounded);
}

}  // namespace tolva::TolvaCore
