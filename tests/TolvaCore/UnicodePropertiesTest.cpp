#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaCore;

TEST(UnicodePropertiesTest, GeneralCategoryAndItsGroup) {
  using enum GeneralCategory;
  using G = CategoryGroup;
  struct Case {
    char32_t scalar;
    GeneralCategory category;
    CategoryGroup group;
  };
  const Case cases[] = {
      {U'A', uppercaseLetter, G::letter},        {U'a', lowercaseLetter, G::letter},
      {U'\u01C5', titlecaseLetter, G::letter},   {U'\u02B0', modifierLetter, G::letter},
      {U'\u05D0', otherLetter, G::letter},       {U'\u0301', nonspacingMark, G::mark},
      {U'\u0903', spacingMark, G::mark},         {U'\u20DD', enclosingMark, G::mark},
      {U'7', decimalNumber, G::number},          {U'\u216B', letterNumber, G::number},
      {U'\u00BD', otherNumber, G::number},       {U'_', connectorPunctuation, G::punctuation},
      {U'-', dashPunctuation, G::punctuation},   {U'(', openPunctuation, G::punctuation},
      {U')', closePunctuation, G::punctuation},  {U'\u00AB', initialPunctuation, G::punctuation},
      {U'\u00BB', finalPunctuation, G::punctuation}, {U'.', otherPunctuation, G::punctuation},
      {U'/', otherPunctuation, G::punctuation},  {U'+', mathSymbol, G::symbol},
      {U'\u20AC', currencySymbol, G::symbol},    {U'^', modifierSymbol, G::symbol},
      {U'\u00A9', otherSymbol, G::symbol},       {U' ', spaceSeparator, G::separator},
      {U'\u00A0', spaceSeparator, G::separator}, {U'\u2028', lineSeparator, G::separator},
      {U'\u2029', paragraphSeparator, G::separator}, {U'\n', control, G::other},
      {U'\u200B', format, G::other},             {char32_t{0xD800}, surrogate, G::other},
      {U'\uE000', privateUse, G::other},         {char32_t{0x0378}, unassigned, G::other},
      {char32_t{0x110000}, unassigned, G::other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(generalCategory(c.scalar), c.category) << std::hex << static_cast<unsigned>(c.scalar);
    EXPECT_EQ(categoryGroup(c.scalar), c.group) << std::hex << static_cast<unsigned>(c.scalar);
  }
}

TEST(UnicodePropertiesTest, WhiteSpaceSpansSeparatorsAndLineBreaks) {
  for (const char32_t white : {U' ', U'\t', U'\n', U'\r', U'\u000B', U'\u0085', U'\u00A0', U'\u2028', U'\u3000'})
    EXPECT_TRUE(isWhiteSpace(white)) << std::hex << static_cast<unsigned>(white);
  for (const char32_t other : {U'a', U'_', U'\u200B', U'\u0000'})
    EXPECT_FALSE(isWhiteSpace(other)) << std::hex << static_cast<unsigned>(other);
}

TEST(UnicodeScalarsTest, DecodesUtf8AndReplacesIllFormedBytes) {
  EXPECT_EQ(unicodeScalars(""), U"");
  EXPECT_EQ(unicodeScalars("a\u00E9\u20AC\U0001F600"), U"a\u00E9\u20AC\U0001F600");
  EXPECT_EQ(unicodeScalars("a\xFF" "b"), U"a\uFFFD" U"b");
  EXPECT_EQ(unicodeScalars("\xE2\x82"), U"\uFFFD");  // a cut-off sequence is one replacement
  EXPECT_EQ(unicodeScalars("\xC0\xAF"), U"\uFFFD\uFFFD");  // an over-long "/" is not a slash
}
