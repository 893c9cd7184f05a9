#include "TolvaCore/WritingDirection.hpp"

#include <unicode/locid.h>

#include <string>

namespace tolva::TolvaCore {

bool isRightToLeftLanguage(std::string_view languageCode) {
  if (languageCode.empty()) return false;  // ICU would read it as the default locale
  // ICU infers the likely script of the language and reads its direction.
  const std::string code(languageCode);
  const icu::Locale locale(code.c_str());
  return !locale.isBogus() && locale.isRightToLeft();
}

}  // namespace tolva::TolvaCore
