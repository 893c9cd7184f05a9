#pragma once
// Combining field hashes for value types that are used as hash keys.
#include <cstddef>
#include <functional>

namespace tolva::TolvaCore {

inline void hashCombine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Floats that compare equal hash alike: −0 is hashed as +0.
inline std::size_t hashFloat(double value) { return std::hash<double>{}(value == 0 ? 0.0 : value); }

}  // namespace tolva::TolvaCore
