#include "LanguagesUI/LanguageNames.hpp"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace tolva::LanguagesUI {

namespace {

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string ownName(const std::string& identifier) {
  const icu::Locale locale(identifier.c_str());
  icu::UnicodeString name;
  locale.getDisplayName(locale, name);
  if (name.isEmpty()) name = icu::UnicodeString::fromUTF8(identifier);
  // Title case by the language's own rules: "português (brasil)" becomes
  // "Português (Brasil)".
  name.toTitle(nullptr, locale);
  return utf8(name);
}

std::string nameIn(const std::string& identifier, const std::string& locale) {
  icu::UnicodeString name;
  icu::Locale(identifier.c_str()).getDisplayName(icu::Locale(locale.c_str()), name);
  return name.isEmpty() ? identifier : utf8(name);
}

std::string languageOfLocale(const std::string& locale) {
  const std::string language = icu::Locale(locale.c_str()).getLanguage();
  // POSIX's "C" locale reads as the language "c", which names none.
  return language.empty() || language == "c" ? "en" : language;
}

std::string conjunctionList(const std::vector<std::string>& names, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(icu::Locale(locale.c_str()), status));
  std::vector<icu::UnicodeString> items;
  for (const auto& name : names) items.push_back(icu::UnicodeString::fromUTF8(name));
  icu::UnicodeString out;
  if (U_SUCCESS(status) && format) format->format(items.data(), static_cast<int32_t>(items.size()), out, status);
  if (U_FAILURE(status) || !format) {
    // Locale data without list patterns: plain commas.
    out.remove();
    for (std::size_t i = 0; i < items.size(); ++i) out.append(i ? ", " : "").append(items[i]);
  }
  return utf8(out);
}

}  // namespace tolva::LanguagesUI
