#include "TolvaCore/TextCase.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tolva::TolvaCore {

namespace {

icu::UnicodeString unicodeText(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string utf8Text(const icu::UnicodeString& unicode) {
  std::string result;
  unicode.toUTF8String(result);
  return result;
}

}  // namespace

// The root locale: no Turkish dotted I or other language-specific rule.
std::string uppercased(std::string_view text) { return utf8Text(unicodeText(text).toUpper(icu::Locale::getRoot())); }

std::string lowercased(std::string_view text) { return utf8Text(unicodeText(text).toLower(icu::Locale::getRoot())); }

}  // namespace tolva::TolvaCore
