#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::LanguagePacks {

// How a language's recognised text is compared: its writing direction and
// the marks removed first (vowel points and cantillation in Hebrew, vowel
// marks in Arabic), which recognisers write inconsistently.
struct TextRules {
  // A closed range of Unicode scalar values.
  struct ScalarRange {
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;
    bool contains(char32_t scalar) const { return scalar >= lower && scalar <= upper; }
    bool operator==(const ScalarRange&) const = default;
  };

  bool isRightToLeft = false;
  std::vector<ScalarRange> strippedScalars;

  // Fixed rules for "he" and "ar"; any other code takes its direction from
  // the locale data and strips nothing.
  static TextRules forLanguage(const TolvaCore::LanguageCode& language);

  // The comparison form: lower-cased the same way in every locale, stripped
  // scalars dropped, only letters, marks, digits and spaces or tabs kept
  // (punctuation, symbols and line breaks go), then the words joined by single
  // spaces. Ill-formed UTF-8 reads as U+FFFD, a symbol, and is dropped.
  std::string normalized(std::string_view text) const;

  // {"isRightToLeft": bool, "strippedScalars": [[lower, upper], ...]}; both
  // keys required. A range that is not two bounds, or whose lower bound
  // exceeds its upper bound, fails with TolvaCore::DecodingError.
  TolvaCore::Json toJson() const;
  static TextRules fromJson(const TolvaCore::Json& json);

  bool operator==(const TextRules&) const = default;
};

}  // namespace tolva::LanguagePacks
