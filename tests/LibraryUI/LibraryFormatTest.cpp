#include "LibraryUI/LibraryFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace tolva::LibraryUI {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

TEST(PlayerClock, ClockTexts) {
  const std::pair<double, const char*> cases[] = {
      {0, "00:00"},       {59.9, "00:59"},        {60, "01:00"},        {3599.99, "59:59"},
      {3600, "1:00:00"},  {3661, "1:01:01"},      {36000, "10:00:00"},  {360000, "100:00:00"},
      {-5, "00:00"},      {nan, "00:00"},         {inf, "00:00"},       {-inf, "00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PlayerClock::text(seconds), text) << seconds;
}

TEST(LibraryFormat, WholeSecondsRoundHalvesAwayAndRefuseWhatIsNotALength) {
  const std::pair<double, std::int64_t> cases[] = {
      {0.4, 0}, {0.5, 1}, {2.5, 3}, {59.5, 60}, {-0.7, 0}, {nan, 0}, {inf, 0}, {-inf, 0}, {3661.49, 3661},
  };
  for (const auto& [seconds, whole] : cases) EXPECT_EQ(LibraryFormat::wholeSecondsDuration(seconds), whole) << seconds;
}

TEST(LibraryFormat, DurationWords) {
  const std::pair<std::int64_t, const char*> list[] = {
      {45, "45 sec"}, {60, "1 min"}, {3600, "1 hr"}, {3900, "1 hr, 5 min"}, {7260, "2 hr, 1 min"},
  };
  for (const auto& [seconds, text] : list) EXPECT_EQ(LibraryFormat::durationListText(seconds), text) << seconds;
  const std::pair<std::int64_t, const char*> full[] = {
      {1, "1 minute"}, {7, "7 minutes"}, {60, "1 hour"}, {65, "1 hour, 5 minutes"}, {125, "2 hours, 5 minutes"},
  };
  for (const auto& [minutes, text] : full) EXPECT_EQ(LibraryFormat::fullMinutesText(minutes), text) << minutes;
}

TEST(LibraryFormat, EachModeHasItsOwnTitle) {
  using enum TolvaCore::RecordingMode;
  EXPECT_EQ(LibraryFormat::libraryTitle(session), "Session");
  EXPECT_EQ(LibraryFormat::libraryTitle(meeting), "Meeting");
  EXPECT_EQ(LibraryFormat::libraryTitle(lecture), "Lecture");
  EXPECT_EQ(LibraryFormat::libraryTitle(conversation), "Conversation");
}

}  // namespace
}  // namespace tolva::LibraryUI
