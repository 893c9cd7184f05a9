#pragma once
// Names of languages as the platform's locale data gives them.
#include <string>
#include <vector>

namespace tolva::LanguagesUI {

// The language's own name, written in that language with each word
// capitalised by its rules: "de" gives "Deutsch". An identifier the locale
// data has no name for comes back as itself with its first letter upper-cased.
std::string ownName(const std::string& identifier);

// The language's name in `locale`: "de" in "en" gives "German"; the
// identifier itself when the locale has no name for it.
std::string nameIn(const std::string& identifier, const std::string& locale);

// The language code of a locale identifier ("de" for "de_CH"); "en" when it
// has none (an empty or "C" locale).
std::string languageOfLocale(const std::string& locale);

// The names joined as a list of the conjunction kind in `locale`.
std::string conjunctionList(const std::vector<std::string>& names, const std::string& locale);

}  // namespace tolva::LanguagesUI
