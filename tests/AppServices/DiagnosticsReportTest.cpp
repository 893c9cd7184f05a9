#include "AppServices/DiagnosticsReport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace tolva::AppServices;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::Json;

namespace {
DiagnosticsReport reportWithNote(const std::string& note) {
  return DiagnosticsReport::make("SD-AAAA-BBBB", Date::fromUnixSeconds(1700000000.9), {}, {}, {}, {}, {}, {}, note);
}
std::set<std::string> keysOf(const Json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}
}  // namespace

TEST(DiagnosticsReportTest, NotesAreTrimmedAndCutByCharacters) {
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";  // one cluster of two emoji
  struct Case { std::string note, expected; };
  const Case cases[] = {
      {" \n\t \n", ""},
      {std::string(600, 'a'), std::string(500, 'a')},
      {"\n\nfirst\n\nsecond\n\n", "first\n\nsecond"},
      {std::string(499, 'a') + e + "b", std::string(499, 'a') + e},
      {std::string(499, 'a') + family + "b", std::string(499, 'a') + family},
  };
  for (const auto& c : cases) EXPECT_EQ(reportWithNote(c.note).note, c.expected);
}

TEST(DiagnosticsReportTest, SpeedsAreRoundedHalfAwayFromZero) {
  const auto speed = DiagnosticsReport::Speed::make("he", 0.123456789, 0.0123456, std::nullopt, 12.25, -0.05, 3,
                                                    Date::fromUnixSeconds(99.99), true);
  EXPECT_DOUBLE_EQ(*speed.checkSecondsPerWindow, 0.1235);
  EXPECT_DOUBLE_EQ(*speed.checkSecondsPerToken, 0.01235);
  EXPECT_FALSE(speed.checkSeparationSeconds);
  EXPECT_DOUBLE_EQ(*speed.estimatedMinutesPerHour, 12.3);
  EXPECT_DOUBLE_EQ(*speed.realMinutesPerHour, -0.1);
  EXPECT_EQ(speed.checkedAt, 99);
}

TEST(DiagnosticsReportTest, ReferencesHaveTheirFormAndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const auto code = DiagnosticsReport::makeReference();
    ASSERT_EQ(code.size(), 12u);
    EXPECT_EQ(code.substr(0, 3), "SD-");
    EXPECT_EQ(code[7], '-');
    EXPECT_EQ(code.find_first_of("IO01"), std::string::npos) << code;
    seen.insert(code);
  }
  EXPECT_GT(seen.size(), 195u);
}

TEST(DiagnosticsReportTest, EncodingLeavesOutAbsentKeysAndRedactsPayloads) {
  DiagnosticsReport::Phone phone;
  phone.model = "x86_64";
  const auto noCheck = DiagnosticsReport::Speed::make("he", {}, {}, {}, {}, 20.0, 1, {}, false);
  const auto payload = JSONValue::fromJson(Json::parse(R"({"exceptionReason":"secret","path":"a/b"})"));
  const auto report = DiagnosticsReport::make("SD-AAAA-BBBB", Date::fromUnixSeconds(1700000000.9), {"1.0", "7"}, phone,
                                              {{"he", "ready"}}, {noCheck}, {}, {payload}, "note");
  const std::string text = report.encoded();
  EXPECT_NE(text.find('\n'), std::string::npos);
  EXPECT_NE(text.find("\"a/b\""), std::string::npos);  // slashes are not escaped
  EXPECT_EQ(text.find("secret"), std::string::npos);
  const auto json = Json::parse(text);
  EXPECT_EQ(json["format"], 2);
  EXPECT_EQ(json["createdAt"], 1700000000);
  EXPECT_EQ(keysOf(json), (std::set<std::string>{"app", "createdAt", "events", "format", "note", "packs", "phone",
                                                 "reference", "speeds", "systemDiagnostics"}));
  EXPECT_EQ(keysOf(json["phone"]), (std::set<std::string>{"freeStorageMB", "isInLowPowerMode", "language", "memoryMB",
                                                          "model", "system", "thermalState", "totalStorageMB"}));
  EXPECT_EQ(keysOf(json["speeds"][0]), (std::set<std::string>{"checkedOnThisSystem", "id", "realJobs", "realMinutesPerHour"}));
  // Keys are written in sorted order.
  EXPECT_LT(text.find("\"app\""), text.find("\"createdAt\""));
  EXPECT_LT(text.find("\"createdAt\""), text.find("\"events\""));
}

TEST(DiagnosticsReportTest, NonFiniteSpeedsCannotBeEncoded) {
  const auto speed = DiagnosticsReport::Speed::make("he", NAN, {}, {}, {}, {}, 0, {}, false);
  const auto report = DiagnosticsReport::make("SD-AAAA-BBBB", Date{}, {}, {}, {}, {speed}, {}, {}, "");
  EXPECT_THROW(report.encoded(), std::domain_error);
}
