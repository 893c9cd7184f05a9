#include "TolvaCore/TextTrimming.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tolva::TolvaCore;

TEST(TextTrimmingTest, SpacesAndTabsGoLineBreaksStay) {
  const std::pair<std::string, std::string> cases[] = {
      {"  word  ", "word"},
      {"\tword\t", "word"},
      {"\u00A0\u3000word\u2009", "word"},  // other space separators too
      {"word\n", "word\n"},
      {" \r\nword ", "\r\nword"},
      {"\u2028word", "\u2028word"},
      {" two  words ", "two  words"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trimmingWhitespace(text), trimmed) << text;
}

TEST(TextTrimmingTest, WhiteSpaceAndNewlinesGoTogether) {
  const std::pair<std::string, std::string> cases[] = {
      {" \n\r\t\u000B\u000C\u0085word\u2028\u2029\u00A0", "word"},
      {"\n\n  \n", ""},
      {"a \n b", "a \n b"},
      {"\u200Bword", "\u200Bword"},  // a zero-width space is a format character, not white space
      {"\xFF ", "\xFF"},             // ill-formed bytes are kept
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trimmingWhitespaceAndNewlines(text), trimmed) << text;
}
