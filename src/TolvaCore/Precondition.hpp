#pragma once
// Preconditions are the caller's duty, not reportable failures: a violation
// is a programming error and throws std::logic_error at once, rather than
// being clamped into a plausible value.
#include <cstdint>
#include <stdexcept>

namespace tolva::TolvaCore {

inline void precondition(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

// Signed 64-bit arithmetic that refuses to overflow.
inline std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  precondition(!__builtin_add_overflow(a, b, &sum), "tick arithmetic overflows 64 bits");
  return sum;
}
inline std::int64_t checkedSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference;
  precondition(!__builtin_sub_overflow(a, b, &difference), "tick arithmetic overflows 64 bits");
  return difference;
}
// Whether a + b fits: values read from outside are tested with it and
// refused as unreadable, never left to throw later.
inline bool sumFits(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  return !__builtin_add_overflow(a, b, &sum);
}
inline std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  precondition(!__builtin_mul_overflow(a, b, &product), "tick arithmetic overflows 64 bits");
  return product;
}

}  // namespace tolva::TolvaCore
