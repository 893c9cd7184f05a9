#include "AppServices/DiagnosticEvent.hpp"
#include "Platform/Http/UrlError.hpp"
#include "TolvaCore/StopToken.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::AppServices;
using tolva::TolvaCore::Date;
using Kind = DiagnosticEvent::Kind;
using Source = DiagnosticEvent::ErrorSource;

TEST(DiagnosticEventTest, MakingAnEventRoundsItsTimes) {
  struct Case { double seconds, storedSeconds, audio, storedAudio; };
  const Case cases[] = {{12.345, 12.3, 2.5, 3}, {12.35, 12.4, -2.5, -3}, {-0.05, -0.1, 0.49, 0}};
  for (const auto& c : cases) {
    const auto event = DiagnosticEvent::make(Kind::jobFinished, Date::fromUnixSeconds(0.9), 0, {}, c.seconds, c.audio);
    EXPECT_DOUBLE_EQ(*event.seconds, c.storedSeconds) << c.seconds;
    EXPECT_DOUBLE_EQ(*event.audioSeconds, c.storedAudio) << c.audio;
    EXPECT_EQ(event.at, 0);
  }
}

TEST(DiagnosticEventTest, RequiredMembersOnlyAndNumbersForErrorSources) {
  const auto bare = DiagnosticEvent::make(Kind::appUnlocked, Date::fromUnixSeconds(100.7));
  EXPECT_EQ(bare.toJson().dump(), R"({"at":100,"kind":"appUnlocked","launch":0})");
  const auto failed = DiagnosticEvent::make(Kind::jobFailed, Date::fromUnixSeconds(5), 3, 4, {}, {}, {}, Source::files, 28);
  EXPECT_EQ(failed.toJson().dump(), R"({"at":5,"errorCode":28,"errorSource":3,"kind":"jobFailed","launch":3,"stage":4})");
  EXPECT_EQ(DiagnosticEvent::fromJson(failed.toJson()), failed);
}

TEST(DiagnosticEventTest, ErrorsAreClassified) {
  struct Case { std::exception_ptr error; DiagnosticEvent::ErrorDetails expected; };
  const Case cases[] = {
      {std::make_exception_ptr(std::system_error(make_error_code(tolva::Platform::UrlError::cancelled))), {Source::cancelled, -999}},
      {std::make_exception_ptr(std::system_error(make_error_code(tolva::Platform::UrlError::timedOut))), {Source::network, -1001}},
      {std::make_exception_ptr(std::system_error(28, std::generic_category())), {Source::files, 28}},
      {std::make_exception_ptr(tolva::TolvaCore::CancellationError()), {Source::cancelled, 0}},
      {std::make_exception_ptr(std::runtime_error("x")), {Source::other, 0}},
      {std::make_exception_ptr(42), {Source::other, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(DiagnosticEvent::errorDetails(c.error), c.expected);
}

TEST(DiagnosticEventTest, DecodingRejectsUnknownKindsAndMissingMembers) {
  using tolva::TolvaCore::Json;
  for (const char* text : {R"({"kind":"nope","at":1,"launch":1})", R"({"at":1,"launch":1})",
                           R"({"kind":"appLaunched","launch":1})", R"({"kind":"appLaunched","at":1})",
                           R"({"kind":"appLaunched","at":1,"launch":1,"errorSource":9})"})
    EXPECT_THROW(DiagnosticEvent::fromJson(Json::parse(text)), std::exception) << text;
}

TEST(DiagnosticEventTest, NonFiniteNumbersCannotBeWritten) {
  const auto event = DiagnosticEvent::make(Kind::jobFinished, Date{}, 0, {}, NAN);
  EXPECT_THROW(event.toJson(), std::domain_error);
}
