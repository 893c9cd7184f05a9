#include "TolvaCore/TextCase.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tolva::TolvaCore {

std::string uppercased(std::string_view text) {
  auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  // The root locale: no Turkish dotted I or other language-specific rule.
  unicode.toUpper(icu::Locale::getRoot());
  std::string result;
  unicode.toUTF8String(result);
  return result;
}

}  // namespace tolva::TolvaCore
