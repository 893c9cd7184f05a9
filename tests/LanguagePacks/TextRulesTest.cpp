#include "LanguagePacks/TextRules.hpp"

#include <gtest/gtest.h>

using namespace tolva::LanguagePacks;
using tolva::TolvaCore::Json;

TEST(TextRulesTest, RulesPerLanguage) {
  EXPECT_EQ(TextRules::forLanguage("he"), (TextRules{true, {{0x0591, 0x05C7}}}));
  EXPECT_EQ(TextRules::forLanguage("ar"), (TextRules{true, {{0x064B, 0x065F}, {0x0670, 0x0670}}}));
  EXPECT_EQ(TextRules::forLanguage("en"), (TextRules{false, {}}));
  EXPECT_EQ(TextRules::forLanguage("fa"), (TextRules{true, {}}));
  EXPECT_EQ(TextRules::forLanguage("zz-unknown"), (TextRules{false, {}}));
}

TEST(TextRulesTest, ComparisonForms) {
  const auto hebrew = TextRules::forLanguage("he");
  const auto plain = TextRules::forLanguage("en");
  const auto arabic = TextRules::forLanguage("ar");
  struct Case {
    const TextRules& rules;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {plain, "Hello,  World", "hello world"},
      {plain, "  Padded\ttext  ", "padded text"},
      {plain, "e-mail", "email"},
      {plain, "two\nlines", "twolines"},
      {plain, "?!... -- ,", ""},
      {plain, "Room 101!", "room 101"},
      {plain, "\xc4\xb0stanbul", "i\xcc\x87stanbul"},           // İ lower-cases to i with a dot above
      {plain, "bad\xff" "byte", "badbyte"},                       // ill-formed UTF-8 is dropped
      {hebrew, "\xd7\xa9\xd6\xb8\xd7\x9c\xd7\x95\xd6\xb9\xd7\x9d", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},  // שָׁלוֹם -> שלום
      {plain, "\xd7\xa9\xd6\xb8\xd7\x9c", "\xd7\xa9\xd6\xb8\xd7\x9c"},  // kept where nothing is stripped
      {arabic, "\xd9\x83\xd9\x8e\xd8\xaa\xd9\x8e\xd8\xa8\xd9\x8e", "\xd9\x83\xd8\xaa\xd8\xa8"},  // كَتَبَ -> كتب
  };
  for (const auto& c : cases) EXPECT_EQ(c.rules.normalized(c.text), c.expected) << c.text;
}

TEST(TextRulesTest, JsonKeepsRangesAsPairsAndRefusesReversedOnes) {
  const auto arabic = TextRules::forLanguage("ar");
  EXPECT_EQ(arabic.toJson(), Json::parse(R"({"isRightToLeft":true,"strippedScalars":[[1611,1631],[1648,1648]]})"));
  EXPECT_EQ(TextRules::fromJson(arabic.toJson()), arabic);
  const char* broken[] = {
      R"({"isRightToLeft":true,"strippedScalars":[[5,4]]})",
      R"({"isRightToLeft":true,"strippedScalars":[[5]]})",
      R"({"isRightToLeft":true})",
      R"({"strippedScalars":[]})",
  };
  for (const char* text : broken)
    EXPECT_THROW(TextRules::fromJson(Json::parse(text)), tolva::TolvaCore::DecodingError) << text;
}
