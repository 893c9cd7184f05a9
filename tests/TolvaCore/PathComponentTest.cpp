#include "TolvaCore/PathComponent.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaCore;

TEST(PathComponentTest, OnlySinglePlainNamesPass) {
  const std::pair<std::string, bool> cases[] = {
      {"segment-0001.caf", true}, {".hidden", true}, {"a..b", true},
      {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"/etc", false},
      {"a\\b", false}, {std::string("a\0b", 3), false}};
  for (const auto& [name, plain] : cases) {
    EXPECT_EQ(isPlainPathComponent(name), plain) << name;
    if (plain) EXPECT_EQ(requirePlainPathComponent(name), name);
    else EXPECT_THROW(requirePlainPathComponent(name), UnsafePathComponent);
  }
}
