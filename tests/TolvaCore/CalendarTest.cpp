#include "TolvaCore/Calendar.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace tolva::TolvaCore;

namespace {

Date local(const Calendar& calendar, DateComponents components) {
  const auto date = calendar.date(components);
  EXPECT_TRUE(date.has_value());
  return date.value_or(Date{});
}

}  // namespace

TEST(CalendarTest, LocalComponentsRoundTripThroughAMoment) {
  const auto berlin = Calendar::gregorian("Europe/Berlin");
  EXPECT_EQ(berlin.timeZoneID(), "Europe/Berlin");
  const DateComponents noon{2025, 3, 10, 12, 0, 0};
  const Date moment = local(berlin, noon);
  EXPECT_DOUBLE_EQ(moment.unixSeconds(), 1741604400.0);  // 11:00 UTC in winter time
  EXPECT_EQ(berlin.components(moment), noon);
  EXPECT_EQ(Calendar::gregorian("UTC").components(moment), (DateComponents{2025, 3, 10, 11, 0, 0}));
}

TEST(CalendarTest, RefusesWhatItCannotForm) {
  const auto utc = Calendar::gregorian("UTC");
  EXPECT_FALSE(utc.date({2025, 2, 30}));
  EXPECT_FALSE(utc.date({2025, 13, 1}));
  EXPECT_FALSE(utc.date({2025, 1, 1, 24, 0, 0}));
  const auto berlin = Calendar::gregorian("Europe/Berlin");
  EXPECT_FALSE(berlin.date({2025, 3, 30, 2, 30, 0}));  // skipped when summer time starts
  EXPECT_DOUBLE_EQ(local(berlin, {2025, 10, 26, 2, 30, 0}).unixSeconds(), 1761442200.0);  // the second 02:30
  EXPECT_THROW(Calendar::gregorian("Mars/Olympus_Mons"), std::invalid_argument);
  const Date start = local(utc, {2025, 1, 1});
  EXPECT_FALSE(utc.adding(CalendarComponent::day, std::int64_t{1} << 40, start));
  EXPECT_FALSE(utc.adding(CalendarComponent::year, std::numeric_limits<std::int32_t>::max(), start));
  EXPECT_FALSE(utc.adding(CalendarComponent::day, 1, Date{std::numeric_limits<double>::infinity()}));
}

TEST(CalendarTest, AddingKeepsTheLocalTimeAndCarries) {
  const auto berlin = Calendar::gregorian("Europe/Berlin");
  struct Case {
    DateComponents from;
    CalendarComponent component;
    std::int64_t value;
    DateComponents to;
  };
  using enum CalendarComponent;
  const Case cases[] = {
      {{2025, 3, 10, 12, 0, 0}, day, 30, {2025, 4, 9, 12, 0, 0}},   // across the start of summer time
      {{2025, 10, 20, 8, 30, 0}, day, 7, {2025, 10, 27, 8, 30, 0}},  // across its end
      {{2025, 12, 31, 23, 0, 0}, day, 1, {2026, 1, 1, 23, 0, 0}},
      {{2025, 1, 31, 9, 0, 0}, month, 1, {2025, 2, 28, 9, 0, 0}},
      {{2025, 11, 15, 9, 0, 0}, month, 14, {2027, 1, 15, 9, 0, 0}},
      {{2024, 2, 29, 10, 0, 0}, year, 7, {2031, 2, 28, 10, 0, 0}},
      {{2024, 2, 29, 10, 0, 0}, year, 4, {2028, 2, 29, 10, 0, 0}},
      {{2025, 4, 9, 12, 0, 0}, day, -30, {2025, 3, 10, 12, 0, 0}},
      {{2025, 3, 10, 12, 0, 0}, year, -1, {2024, 3, 10, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto added = berlin.adding(c.component, c.value, local(berlin, c.from));
    ASSERT_TRUE(added) << c.value;
    EXPECT_EQ(berlin.components(*added), c.to) << c.to.year << "-" << c.to.month << "-" << c.to.day;
  }
}

TEST(CalendarTest, AddingNothingGivesTheSameMomentToTheFraction) {
  const auto calendar = Calendar::gregorian("America/New_York");
  const Date moment{789'123'456.123456};
  EXPECT_EQ(calendar.adding(CalendarComponent::day, 0, moment), moment);
  EXPECT_DOUBLE_EQ(calendar.adding(CalendarComponent::day, 1, moment)->secondsSince(moment), 86'400.0);
}
