#include "TolvaCore/UnicodeScalars.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace tolva::TolvaCore {

std::u32string unicodeScalars(std::string_view text) {
  std::u32string scalars;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  while (offset < length) {
    UChar32 scalar = 0;
    U8_NEXT(bytes, offset, length, scalar);
    scalars.push_back(scalar < 0 ? replacementCharacter : static_cast<char32_t>(scalar));
  }
  return scalars;
}

}  // namespace tolva::TolvaCore
