#include "SettingsUI/DownloadPace.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tolva::SettingsUI {
namespace {

TEST(DownloadPaceMeter, WarmsUpThenPublishesAtMostOnceASecond) {
  DownloadPaceMeter meter;
  EXPECT_FALSE(meter.record(0, 100e6, 0));
  EXPECT_FALSE(meter.record(1e6, 100e6, 1));
  EXPECT_FALSE(meter.record(2e6, 100e6, 2));
  const auto first = meter.record(4e6, 100e6, 3);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->bytesPerSecond, 4e6 / 3, 1);
  EXPECT_NEAR(*first->secondsRemaining, 72, 1e-6);
  EXPECT_EQ(meter.record(5e6, 100e6, 3.5), first);
}

TEST(DownloadPaceMeter, MeasuresOverTheLastTenSeconds) {
  DownloadPaceMeter meter;
  std::optional<DownloadPace> pace;
  // 1 MB a second until 5 s, then 2 MB a second: the window from 5 s sees only the faster part.
  for (int t = 0; t <= 15; ++t) pace = meter.record(t <= 5 ? t * 1e6 : 5e6 + (t - 5) * 2e6, 1e9, t);
  ASSERT_TRUE(pace);
  EXPECT_NEAR(pace->bytesPerSecond, 2e6, 1);
}

TEST(DownloadPaceMeter, GoingBackwardsStartsOverAndAStallFallsToZero) {
  DownloadPaceMeter meter;
  for (int t = 0; t <= 4; ++t) meter.record(t * 1e6, 1e8, t);
  EXPECT_FALSE(meter.record(1e5, 1e8, 5));
  DownloadPaceMeter stalled;
  std::optional<DownloadPace> pace;
  for (int t = 0; t <= 4; ++t) pace = stalled.record(t * 1e6, 1e8, t);
  for (int t = 5; t <= 16; ++t) pace = stalled.record(4e6, 1e8, t);
  ASSERT_TRUE(pace);
  EXPECT_EQ(pace->bytesPerSecond, 0);
  EXPECT_FALSE(pace->secondsRemaining);
}

TEST(DownloadPaceMeter, TimeLeftOnlyFromTheSlowestTimedRate) {
  for (const double rate : {8191.0, 8192.0}) {
    DownloadPaceMeter meter;
    meter.record(0, 1e9, 0);
    const auto pace = meter.record(rate * 4, 1e9, 4);
    ASSERT_TRUE(pace);
    EXPECT_EQ(pace->secondsRemaining.has_value(), rate >= 8192) << rate;
  }
}

TEST(DownloadPaceText, TextsByPaceAndPause) {
  const auto at = [](double rate, std::optional<double> seconds) {
    return PackDownloadProgress{0.5, 1'000'000'000, DownloadPace{rate, seconds}};
  };
  struct Case {
    PackDownloadProgress progress;
    bool paused;
    const char* text;
  };
  for (const auto& c : {
           Case{at(1.5e6, 90), true, "Paused"},
           Case{{0.2, 1000, std::nullopt}, false, "Working out the time left…"},
           Case{at(1'333'333, 72), false, "1.3 MB/s · About 2 minutes left"},
           Case{at(8191, std::nullopt), false, "8 KB/s"},
           Case{at(0, std::nullopt), false, "Zero KB/s"},
           Case{at(2e6, 59.9), false, "2.0 MB/s · Less than a minute left"},
           Case{at(2e6, 60), false, "2.0 MB/s · About 1 minute left"},
           Case{at(2e6, 601), false, "2.0 MB/s · About 15 minutes left"},
           Case{at(2e6, 90 * 60), false, "2.0 MB/s · About 1 hour, 30 minutes left"},
           Case{at(2e6, -1), false, "2.0 MB/s"},
           Case{at(2e6, std::numeric_limits<double>::infinity()), false, "2.0 MB/s"},
       })
    EXPECT_EQ(downloadPaceText(c.progress, c.paused), c.text);
}

TEST(DownloadPaceText, MinutesRoundUpBySteps) {
  struct Case {
    double seconds;
    long long minutes;
  };
  for (const auto& c : {Case{60, 1}, Case{61, 2}, Case{9 * 60, 9}, Case{601, 15}, Case{87 * 60, 90},
                        Case{91 * 60, 105}, Case{90 * 60, 90}})
    EXPECT_EQ(roundedMinutes(c.seconds), c.minutes) << c.seconds;
}

}  // namespace
}  // namespace tolva::SettingsUI
