#include "Merge/WordText.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;

TEST(WordTextTest, KeysKeepLowerCaseLettersAndNumbersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"Hello,", "hello"}, {" World!", "world"}, {"don't", "dont"}, {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
      {"3\xC2\xBD", "3\xC2\xBD"}, {"...", ""}, {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, {"x\xCC\x81", "x"}};
  for (const auto& [text, key] : cases) EXPECT_EQ(wordKey(text), key) << text;
}

TEST(WordTextTest, SentenceAndClauseEndsLookPastClosingMarks) {
  struct Case { std::string text; bool sentence, clause; };
  const Case cases[] = {
      {"end.", true, true}, {"end.\xE2\x80\x9D", true, true}, {"end?) ", true, true}, {"end,", false, true},
      {"end\xE2\x80\x94", false, true}, {"end", false, false}, {"\"", false, false}, {"", false, false},
      {"\xD7\x9B\xD7\x9F\xD7\x83", true, true}, {"\xE3\x80\x82", true, true}, {"3.5", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(endsSentence(c.text), c.sentence) << c.text;
    EXPECT_EQ(endsClause(c.text), c.clause) << c.text;
  }
}
