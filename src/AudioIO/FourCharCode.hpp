#pragma once
#include <cstdint>

namespace tolva::AudioIO {

// A four-character format code as one number, the first character in the
// most significant byte ('alac' is 0x616C6163).
constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
  return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
         std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

}  // namespace tolva::AudioIO
