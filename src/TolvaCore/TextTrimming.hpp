#pragma once
// Removing white space from both ends of UTF-8 text, scalar by scalar;
// nothing inside the text changes. Safe from any thread.
#include <string_view>

namespace tolva::TolvaCore {

// Removes space separators (category Zs) and the horizontal tab; line
// breaks stay.
std::string_view trimmingWhitespace(std::string_view text);

// Removes every separator (Zs, Zl, Zp), the controls U+0009 to U+000D and
// U+0085 (next line): white space and line breaks.
std::string_view trimmingWhitespaceAndNewlines(std::string_view text);

}  // namespace tolva::TolvaCore
