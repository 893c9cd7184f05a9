#include "TolvaCore/WritingDirection.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tolva::TolvaCore;

TEST(WritingDirectionTest, RightToLeftComesFromTheLocaleData) {
  const std::pair<std::string, bool> cases[] = {
      {"he", true}, {"ar", true}, {"fa", true}, {"ur", true}, {"yi", true}, {"ar-EG", true}, {"ar_EG", true},
      {"en", false}, {"de", false}, {"zh", false}, {"ja", false}, {"xx", false}, {"", false}, {"not a code", false},
  };
  for (const auto& [code, rightToLeft] : cases) EXPECT_EQ(isRightToLeftLanguage(code), rightToLeft) << code;
}
