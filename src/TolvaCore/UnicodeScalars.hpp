#pragma once
// Unicode scalars of UTF-8 text. Text that reaches us from JSON or the
// platform is valid UTF-8; anything else is read with U+FFFD in place of each
// ill-formed sequence rather than refused.
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// The scalars of `text`, in order.
std::u32string unicodeScalars(std::string_view text);

}  // namespace tolva::TolvaCore
