#include "SyncUI/SyncAmountWording.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;

namespace {

TEST(ByteCountText, UnitThresholdsDigitsAndTiesAtTheirBoundaries) {
  struct Case {
    std::int64_t bytes;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {0, "en_US", "Zero KB"},
      {1, "en_US", "1 byte"},
      {949, "en_US", "949 bytes"},
      {950, "en_US", "1 kB"},
      {999, "en_US", "1 kB"},
      {949'999, "en_US", "950 kB"},
      {950'000, "en_US", "1 MB"},
      {1'500'000, "en_US", "1.5 MB"},
      {2'250'000, "en_US", "2.2 MB"},  // ties to even
      {2'350'000, "en_US", "2.4 MB"},
      {99'949'999, "en_US", "99.9 MB"},
      {123'456'789, "en_US", "123 MB"},  // no fraction digit from 100 on
      {2'000'000'000, "en_US", "2 GB"},  // never "2.0"
      {3'200'000'000, "en_US", "3.2 GB"},
      {950'000'000'000, "en_US", "1 TB"},
      {5'000'000'000'000'000, "en_US", "5,000 TB"},
      {1'500'000, "de_DE", "1,5 MB"},
      {-20, "en_US", "-20 bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(byteCountText(c.bytes, c.locale), c.text) << c.bytes;
}

TEST(ByteProgressText, DoneTakesTheTotalsUnitAndNeverReadsAboveIt) {
  struct Case {
    std::int64_t done, total;
    const char* text;
  };
  const Case cases[] = {
      {500'000'000, 2'000'000'000, "0.5 of 2 GB"},
      {3'000'000'000, 2'000'000'000, "2 of 2 GB"},
      {99'500'000'000, 150'000'000'000, "99.5 of 150 GB"},
      {120'000'000, 850'000'000, "120 of 850 MB"},
      {1'200'000'000, 3'100'000'000, "1.2 of 3.1 GB"},
      {0, 0, "Zero KB of Zero KB"},
      {1'000, 500, "1 kB of 500 bytes"},  // below a unit, done is not capped
  };
  for (const auto& c : cases) EXPECT_EQ(byteProgressText(c.done, c.total, "en_US"), c.text) << c.text;
}

class SyncTimes : public testing::Test {
 protected:
  TolvaCore::Calendar calendar = TolvaCore::Calendar::gregorian("Europe/Berlin");
  TolvaCore::Date at(int month, int day, int hour, int minute) const {
    return *calendar.date({2026, month, day, hour, minute, 0});
  }
};

TEST_F(SyncTimes, TodayYesterdayAndOlderAtTheirDayBoundaries) {
  const auto now = at(12, 3, 10, 0);
  struct Case {
    TolvaCore::Date moment;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {at(12, 3, 0, 1), "en_GB", "today 00:01"},
      {at(12, 2, 23, 59), "en_GB", "yesterday 23:59"},
      {at(12, 2, 0, 0), "en_GB", "yesterday 00:00"},
      {at(12, 1, 23, 59), "en_GB", "1 Dec 23:59"},
      {at(12, 4, 9, 0), "en_GB", "4 Dec 09:00"},  // a later day
      {at(12, 3, 9, 30), "en_US", "today 9:30\u202fAM"},
      {at(11, 28, 14, 5), "en_US", "Nov 28 2:05\u202fPM"},
  };
  for (const auto& c : cases) EXPECT_EQ(syncTimeText(c.moment, now, c.locale, calendar), c.text) << c.text;
}

TEST_F(SyncTimes, LastChangeStandsAloneCapitalisedWithTheDeviceAfterAComma) {
  const auto now = at(12, 3, 10, 0);
  EXPECT_EQ(lastChangeText(at(12, 3, 8, 15), "MacBook Pro", now, "en_GB", calendar), "Today 08:15, MacBook Pro");
  EXPECT_EQ(lastChangeText(at(12, 2, 8, 15), std::nullopt, now, "en_GB", calendar), "Yesterday 08:15");
  EXPECT_EQ(lastChangeText(at(11, 9, 17, 0), "Studio", now, "en_GB", calendar), "9 Nov 17:00, Studio");
  EXPECT_EQ(lastChangeText(std::nullopt, "Studio", now, "en_GB", calendar), "Studio");
  EXPECT_EQ(lastChangeText(std::nullopt, std::nullopt, now, "en_GB", calendar), std::nullopt);
}

}  // namespace
