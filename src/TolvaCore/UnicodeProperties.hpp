#pragma once
// Properties of single Unicode scalars, from the ICU character database. A
// user-perceived character takes the properties of its first scalar (so a
// letter with combining marks is a letter). Safe from any thread.
#include <cstdint>

namespace tolva::TolvaCore {

// The Unicode general category (the two-letter codes in the comments).
enum class GeneralCategory : std::uint8_t {
  uppercaseLetter,       // Lu
  lowercaseLetter,       // Ll
  titlecaseLetter,       // Lt
  modifierLetter,        // Lm
  otherLetter,           // Lo
  nonspacingMark,        // Mn
  spacingMark,           // Mc
  enclosingMark,         // Me
  decimalNumber,         // Nd
  letterNumber,          // Nl
  otherNumber,           // No
  connectorPunctuation,  // Pc
  dashPunctuation,       // Pd
  openPunctuation,       // Ps
  closePunctuation,      // Pe
  initialPunctuation,    // Pi
  finalPunctuation,      // Pf
  otherPunctuation,      // Po
  mathSymbol,            // Sm
  currencySymbol,        // Sc
  modifierSymbol,        // Sk
  otherSymbol,           // So
  spaceSeparator,        // Zs
  lineSeparator,         // Zl
  paragraphSeparator,    // Zp
  control,               // Cc
  format,                // Cf
  surrogate,             // Cs
  privateUse,            // Co
  unassigned,            // Cn
};

// The first letter of the two-letter code.
enum class CategoryGroup : std::uint8_t { letter, mark, number, punctuation, symbol, separator, other };

GeneralCategory generalCategory(char32_t scalar);
CategoryGroup categoryGroup(GeneralCategory category);
inline CategoryGroup categoryGroup(char32_t scalar) { return categoryGroup(generalCategory(scalar)); }

// The White_Space property: spaces, tabs and line breaks (not a category:
// it spans separators and controls).
bool isWhiteSpace(char32_t scalar);

}  // namespace tolva::TolvaCore
