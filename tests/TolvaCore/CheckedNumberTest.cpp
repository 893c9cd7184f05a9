#include "TolvaCore/CheckedNumber.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolva::TolvaCore;
using nlohmann::json;

TEST(CheckedNumberTest, JsonIntegersOnlyWithinTheirRange) {
  constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* json;
    std::int64_t minimum, maximum;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {"80", 1, 201, 80},
      {"0", 0, 0, 0},
      {"-1", 0, 100, std::nullopt},
      {"-1", -5, 100, -1},
      {"202", 1, 201, std::nullopt},
      {"9223372036854775807", 0, int64Max, int64Max},
      {"9223372036854775808", 0, int64Max, std::nullopt},  // one past INT64_MAX, kept unsigned
      {"18446744073709551615", -1, 100, std::nullopt},      // would wrap to -1
      {"1e300", 0, int64Max, std::nullopt},
      {"-1.5", -10, 10, std::nullopt},
      {"80.0", 1, 201, std::nullopt},
      {"\"80\"", 1, 201, std::nullopt},
      {"null", 0, 1, std::nullopt},
      {"true", 0, 1, std::nullopt},
      {"[1]", 0, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(integerWithin(json::parse(c.json), c.minimum, c.maximum), c.expected) << c.json;
  }
}

TEST(CheckedNumberTest, TextMustBeWhollyANumberWithinItsRange) {
  const struct {
    const char* text;
    std::optional<std::int64_t> integer;  // within [1, 1000]
    std::optional<double> finite;         // within [0, 1000]
  } cases[] = {
      {"80", 80, 80.0},
      {"25.5", std::nullopt, 25.5},
      {"1e3", std::nullopt, 1000.0},
      {"1e300", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
      {"-1.5", std::nullopt, std::nullopt},
      {"0", std::nullopt, 0.0},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" 80", std::nullopt, std::nullopt},
      {"80 ", std::nullopt, std::nullopt},
      {"+80", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textIntegerWithin(c.text, 1, 1000), c.integer) << c.text;
    EXPECT_EQ(textFiniteWithin(c.text, 0.0, 1000.0), c.finite) << c.text;
  }
}

TEST(CheckedNumberTest, FloatsMustBeFiniteWithinTheirRange) {
  EXPECT_EQ(finiteWithin(0.5, 0.0, 1.0), 0.5);
  EXPECT_EQ(finiteWithin(-0.5, 0.0, 1.0), std::nullopt);
  EXPECT_EQ(finiteWithin(std::nan(""), -1e308, 1e308), std::nullopt);
  EXPECT_EQ(finiteWithin(INFINITY, 0.0, INFINITY), std::nullopt);
}
