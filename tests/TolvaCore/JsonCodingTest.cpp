#include "TolvaCore/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::TolvaCore;

TEST(JsonCodingTest, FloatsAreWrittenInTheirShortestForm) {
  struct Case { float value; std::string text; };
  const Case cases[] = {{0.1f, "0.1"}, {2.4f, "2.4"}, {-1.0f, "-1.0"}, {1e-7f, "1e-07"},
                        {INFINITY, "\"+inf\""}, {-INFINITY, "\"-inf\""}, {NAN, "\"nan\""}};
  for (const auto& c : cases) EXPECT_EQ(dumpCompact(encode(c.value)), c.text) << c.value;
}

TEST(JsonCodingTest, NonFiniteTextsReadBack) {
  EXPECT_TRUE(std::isinf(decode<double>(Json("+inf"))));
  EXPECT_LT(decode<double>(Json("-inf")), 0);
  EXPECT_TRUE(std::isnan(decode<float>(Json("nan"))));
  EXPECT_THROW(decode<double>(Json("inf")), DecodingError);
}

// A time is a point on the clock: the non-finite texts that floats accept
// name none, and a record carrying one cannot be stored or ordered.
TEST(JsonCodingTest, DatesReadOnlyFiniteNumbers) {
  for (const char* text : {"nan", "+inf", "-inf"}) EXPECT_THROW(decode<Date>(Json(text)), DecodingError) << text;
  EXPECT_THROW(decode<Date>(Json("12.5")), DecodingError);
  const Date date{787654321.1234564};
  EXPECT_EQ(decode<Date>(parseJson(dumpCompact(encode(date)))), date);
}

TEST(JsonCodingTest, SlashesAreEscapedAndKeysSorted) {
  Json object = {{"b", "a/b"}, {"a", 1}};
  EXPECT_EQ(dumpCompact(object), R"({"a":1,"b":"a\/b"})");
  EXPECT_EQ(parseJson(dumpCompact(object)), object);
}

TEST(JsonCodingTest, IntegersRejectFractionsAndWrongTypes) {
  EXPECT_EQ(decode<int>(Json(2.0)), 2);
  EXPECT_THROW(decode<int>(Json(2.5)), DecodingError);
  EXPECT_THROW(decode<int>(Json("2")), DecodingError);
  EXPECT_THROW(decode<std::uint8_t>(Json(300)), DecodingError);
  EXPECT_THROW(decode<std::uint32_t>(Json(-1)), DecodingError);
}

TEST(JsonCodingTest, UuidTextIsUpperCaseAndParsesEitherCase) {
  const auto id = Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->text(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  EXPECT_EQ(decode<Uuid>(encode(*id)), *id);
  for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G"})
    EXPECT_FALSE(Uuid::parse(bad)) << bad;
  const auto fresh = Uuid::random();
  EXPECT_EQ(fresh.bytes[6] >> 4, 4);
  EXPECT_NE(fresh, Uuid::random());
}

TEST(JsonCodingTest, Base64RoundTripsAndRejectsBadText) {
  const std::pair<Bytes, std::string> cases[] = {
      {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"},
      {{0xFF, 0xFE, 0x00, 0x01}, "//4AAQ=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64Encode(bytes), text);
    EXPECT_EQ(base64Decode(text), bytes);
  }
  for (const char* bad : {"Zg", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(JsonCodingTest, TaggedCasesNeedExactlyOneKnownKey) {
  EXPECT_EQ(dumpCompact(taggedCase("exactly", {2})), R"({"exactly":{"_0":2}})");
  EXPECT_EQ(dumpCompact(taggedCase("unknown")), R"({"unknown":{}})");
  const auto names = {std::string_view("exactly"), std::string_view("unknown")};
  EXPECT_EQ(readTaggedCase(parseJson(R"({"exactly":{"_0":2},"speakerCount":1})"), names), "exactly");
  for (const char* bad : {"{}", R"({"exactly":{"_0":2},"unknown":{}})"}) {
    try {
      readTaggedCase(parseJson(bad), names);
      ADD_FAILURE() << bad;
    } catch (const DecodingError& error) {
      EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
    }
  }
}

TEST(JsonCodingTest, FlatMapsKeepTheLaterOfRepeatedKeysAndRejectOddArrays) {
  const std::map<int, std::string> map = {{1, "a"}, {3, "b"}};
  EXPECT_EQ((decodeFlatMap<int, std::string>(encodeFlatMap(map))), map);
  EXPECT_EQ((decodeFlatMap<int, std::string>(parseJson(R"([1,"a",1,"b"])"))),
            (std::map<int, std::string>{{1, "b"}}));
  EXPECT_THROW((decodeFlatMap<int, std::string>(parseJson(R"([1,"a",2])"))), DecodingError);
}

TEST(JsonCodingTest, RequiredAndOptionalKeys) {
  const Json object = parseJson(R"({"a":1,"n":null})");
  EXPECT_EQ(required<int>(object, "a"), 1);
  EXPECT_EQ(optional<int>(object, "n"), std::nullopt);
  EXPECT_EQ(optional<int>(object, "missing"), std::nullopt);
  try {
    required<int>(object, "missing");
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind, DecodingError::Kind::keyNotFound);
  }
  try {
    required<int>(object, "n");
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind, DecodingError::Kind::valueNotFound);
  }
}
