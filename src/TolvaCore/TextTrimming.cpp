#include "TolvaCore/TextTrimming.hpp"

#include "TolvaCore/UnicodeProperties.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace tolva::TolvaCore {
namespace {

bool isSpace(UChar32 scalar) {
  return scalar == U'\t' || (scalar >= 0 && generalCategory(static_cast<char32_t>(scalar)) == GeneralCategory::spaceSeparator);
}

bool isSpaceOrNewline(UChar32 scalar) {
  if ((scalar >= 0x09 && scalar <= 0x0D) || scalar == 0x85) return true;
  return scalar >= 0 && categoryGroup(static_cast<char32_t>(scalar)) == CategoryGroup::separator;
}

// Ill-formed bytes decode to a negative value, which no set holds.
template <class Predicate>
std::string_view trimming(std::string_view text, Predicate isTrimmed) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::int32_t start = 0;
  std::int32_t end = static_cast<std::int32_t>(text.size());
  while (start < end) {
    std::int32_t next = start;
    UChar32 scalar = 0;
    U8_NEXT(bytes, next, end, scalar);
    if (!isTrimmed(scalar)) break;
    start = next;
  }
  while (end > start) {
    std::int32_t previous = end;
    UChar32 scalar = 0;
    U8_PREV(bytes, start, previous, scalar);
    if (!isTrimmed(scalar)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace

std::string_view trimmingWhitespace(std::string_view text) { return trimming(text, isSpace); }

std::string_view trimmingWhitespaceAndNewlines(std::string_view text) { return trimming(text, isSpaceOrNewline); }

}  // namespace tolva::TolvaCore
