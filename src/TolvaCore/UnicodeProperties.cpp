#include "TolvaCore/UnicodeProperties.hpp"

#include <unicode/uchar.h>

namespace tolva::TolvaCore {

GeneralCategory generalCategory(char32_t scalar) {
  switch (static_cast<UCharCategory>(u_charType(static_cast<UChar32>(scalar)))) {
    case U_UPPERCASE_LETTER: return GeneralCategory::uppercaseLetter;
    case U_LOWERCASE_LETTER: return GeneralCategory::lowercaseLetter;
    case U_TITLECASE_LETTER: return GeneralCategory::titlecaseLetter;
    case U_MODIFIER_LETTER: return GeneralCategory::modifierLetter;
    case U_OTHER_LETTER: return GeneralCategory::otherLetter;
    case U_NON_SPACING_MARK: return GeneralCategory::nonspacingMark;
    case U_COMBINING_SPACING_MARK: return GeneralCategory::spacingMark;
    case U_ENCLOSING_MARK: return GeneralCategory::enclosingMark;
    case U_DECIMAL_DIGIT_NUMBER: return GeneralCategory::decimalNumber;
    case U_LETTER_NUMBER: return GeneralCategory::letterNumber;
    case U_OTHER_NUMBER: return GeneralCategory::otherNumber;
    case U_CONNECTOR_PUNCTUATION: return GeneralCategory::connectorPunctuation;
    case U_DASH_PUNCTUATION: return GeneralCategory::dashPunctuation;
    case U_START_PUNCTUATION: return GeneralCategory::openPunctuation;
    case U_END_PUNCTUATION: return GeneralCategory::closePunctuation;
    case U_INITIAL_PUNCTUATION: return GeneralCategory::initialPunctuation;
    case U_FINAL_PUNCTUATION: return GeneralCategory::finalPunctuation;
    case U_OTHER_PUNCTUATION: return GeneralCategory::otherPunctuation;
    case U_MATH_SYMBOL: return GeneralCategory::mathSymbol;
    case U_CURRENCY_SYMBOL: return GeneralCategory::currencySymbol;
    case U_MODIFIER_SYMBOL: return GeneralCategory::modifierSymbol;
    case U_OTHER_SYMBOL: return GeneralCategory::otherSymbol;
    case U_SPACE_SEPARATOR: return GeneralCategory::spaceSeparator;
    case U_LINE_SEPARATOR: return GeneralCategory::lineSeparator;
    case U_PARAGRAPH_SEPARATOR: return GeneralCategory::paragraphSeparator;
    case U_CONTROL_CHAR: return GeneralCategory::control;
    case U_FORMAT_CHAR: return GeneralCategory::format;
    case U_SURROGATE: return GeneralCategory::surrogate;
    case U_PRIVATE_USE_CHAR: return GeneralCategory::privateUse;
    default: return GeneralCategory::unassigned;  // U_UNASSIGNED, and scalars beyond U+10FFFF
  }
}

CategoryGroup categoryGroup(GeneralCategory category) {
  using enum GeneralCategory;
  switch (category) {
    case uppercaseLetter: case lowercaseLetter: case titlecaseLetter: case modifierLetter: case otherLetter:
      return CategoryGroup::letter;
    case nonspacingMark: case spacingMark: case enclosingMark:
      return CategoryGroup::mark;
    case decimalNumber: case letterNumber: case otherNumber:
      return CategoryGroup::number;
    case connectorPunctuation: case dashPunctuation: case openPunctuation: case closePunctuation:
    case initialPunctuation: case finalPunctuation: case otherPunctuation:
      return CategoryGroup::punctuation;
    case mathSymbol: case currencySymbol: case modifierSymbol: case otherSymbol:
      return CategoryGroup::symbol;
    case spaceSeparator: case lineSeparator: case paragraphSeparator:
      return CategoryGroup::separator;
    case control: case format: case surrogate: case privateUse: case unassigned:
      return CategoryGroup::other;
  }
  return CategoryGroup::other;
}

bool isWhiteSpace(char32_t scalar) { return u_isUWhiteSpace(static_cast<UChar32>(scalar)) != 0; }

}  // namespace tolva::TolvaCore
