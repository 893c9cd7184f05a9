#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/TextCase.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tolva::TolvaCore;

TEST(TextCaseTest, UpperCasesFullyAndTheSameInEveryLanguage) {
  const std::pair<std::string, std::string> cases[] = {
      {"blue river", "BLUE RIVER"},
      {"stra\u00DFe", "STRASSE"},       // sharp s becomes two letters
      {"\u0149", "\u02BCN"},            // n preceded by apostrophe
      {"\uFB01x", "FIX"},               // the fi ligature
      {"istanbul", "ISTANBUL"},         // no Turkish dotted capital I
      {"\u00E9l\u00E8ve", "\u00C9L\u00C8VE"},
      {"\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},  // no case in Hebrew
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(uppercased(text), upper) << text;
}

TEST(NormalizationTest, ComposesCanonicallyEquivalentText) {
  const std::pair<std::string, std::string> cases[] = {
      {"e\u0301", "\u00E9"},
      {"\u00E9", "\u00E9"},
      {"\u212B", "\u00C5"},  // the angstrom sign is the letter A with ring
      {"\u1100\u1161\u11A8", "\uAC01"},
      {"\uFB01", "\uFB01"},  // compatibility forms are left alone
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& [text, composed] : cases) EXPECT_EQ(nfc(text), composed) << text;
}
