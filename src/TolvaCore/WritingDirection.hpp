#pragma once
// The writing direction of a language, from ICU's locale data. Safe from any thread.
#include <string_view>

namespace tolva::TolvaCore {

// True when the locale data gives right-to-left as the character direction
// of the language named by `languageCode` ("he", "ar", "fa"; also a code with
// region or script such as "ar-EG"). A code the data does not know, and the
// empty code, give false.
bool isRightToLeftLanguage(std::string_view languageCode);

}  // namespace tolva::TolvaCore
