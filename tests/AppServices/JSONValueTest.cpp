#include "AppServices/JSONValue.hpp"

#include <gtest/gtest.h>

using namespace tolva::AppServices;
using tolva::TolvaCore::Json;

TEST(JSONValueTest, NumbersAreNumbersAndNullIsNull) {
  EXPECT_TRUE(JSONValue::fromJson(Json::parse("1")).json().is_number_float());
  EXPECT_EQ(JSONValue::fromJson(Json::parse("1")), JSONValue::fromJson(Json::parse("1.0")));
  EXPECT_NE(JSONValue::fromJson(Json::parse("1")), JSONValue::fromJson(Json::parse("true")));
  EXPECT_TRUE(JSONValue::fromJson(Json::parse("null")).json().is_null());
  EXPECT_EQ(JSONValue::fromJson(Json::parse(R"({"a":[1,2.5]})")).toJson().dump(), R"({"a":[1,2.5]})");
}

TEST(JSONValueTest, RedactionRemovesTheFourKeysAtEveryDepth) {
  const auto payload = JSONValue::fromJson(Json::parse(R"({
    "exceptionReason": "secret", "kept": 1,
    "frames": [{"arguments": ["secret"], "symbol": "main"}, {"composedMessage": "secret", "offset": 2}],
    "deep": {"a": [{"b": {"objectiveCexceptionReason": "secret", "c": 3}}]},
    "ExceptionReason": "stays"})"));
  const auto expected = JSONValue::fromJson(Json::parse(R"({
    "kept": 1, "frames": [{"symbol": "main"}, {"offset": 2}],
    "deep": {"a": [{"b": {"c": 3}}]}, "ExceptionReason": "stays"})"));
  EXPECT_EQ(payload.redacted(), expected);
}
