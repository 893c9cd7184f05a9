#include "TolvaCore/RetentionCalculator.hpp"
#include "TolvaCore/RetentionDefaults.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::TolvaCore;

namespace {

// Summer time starts on 30 March 2025 in Berlin.
const Calendar berlin = Calendar::gregorian("Europe/Berlin");

Date inBerlin(DateComponents components) { return berlin.date(components).value(); }

}  // namespace

TEST(RetentionDefaultsTest, StandardPeriodsAndTheirStoredForm) {
  const auto standard = RetentionDefaults::standard;
  EXPECT_EQ(standard.audioDaysAfterVerification, 30);
  EXPECT_EQ(standard.transcriptYears, 7);
  EXPECT_EQ(standard.minimizationReviewMonths, 12);
  EXPECT_EQ(dumpCompact(encode(standard)),
            R"({"audioDaysAfterVerification":30,"minimizationReviewMonths":12,"transcriptYears":7})");
  EXPECT_EQ(decode<RetentionDefaults>(parseJson(R"({"audioDaysAfterVerification":1,"transcriptYears":2,
      "minimizationReviewMonths":3,"other":true})")),
            (RetentionDefaults{1, 2, 3}));
}

TEST(RetentionDefaultsTest, EveryPeriodIsRequiredAndAnInteger) {
  for (const char* text : {R"({"transcriptYears":7,"minimizationReviewMonths":12})",
                           R"({"audioDaysAfterVerification":30,"minimizationReviewMonths":12})",
                           R"({"audioDaysAfterVerification":30,"transcriptYears":7})",
                           R"({"audioDaysAfterVerification":30.5,"transcriptYears":7,"minimizationReviewMonths":12})",
                           R"({"audioDaysAfterVerification":"30","transcriptYears":7,"minimizationReviewMonths":12})",
                           R"([30,7,12])"})
    EXPECT_THROW(decode<RetentionDefaults>(parseJson(text)), DecodingError) << text;
}

TEST(RetentionCalculatorTest, AudioFallsDueCalendarDaysAfterVerification) {
  const Date verified = inBerlin({2025, 3, 10, 12, 0, 0});
  const auto due = RetentionCalculator::audioDeletionDate(verified, 30, berlin);
  ASSERT_TRUE(due);
  EXPECT_EQ(berlin.components(*due), (DateComponents{2025, 4, 9, 12, 0, 0}));
  EXPECT_DOUBLE_EQ(due->secondsSince(verified), 30 * 86'400.0 - 3'600.0);  // the hour summer time skips
  EXPECT_EQ(RetentionCalculator::audioDeletionDate(verified, 0, berlin), verified);
  EXPECT_EQ(berlin.components(*RetentionCalculator::audioDeletionDate(verified, -10, berlin)),
            (DateComponents{2025, 2, 28, 12, 0, 0}));
}

TEST(RetentionCalculatorTest, AnUnverifiedSessionHasNoAudioDate) {
  for (const std::int64_t days : {0, 30, -5, 1'000'000})
    EXPECT_EQ(RetentionCalculator::audioDeletionDate(std::nullopt, days, berlin), std::nullopt) << days;
  EXPECT_EQ(RetentionCalculator::audioDeletionDate(inBerlin({2025, 1, 1}), std::int64_t{1} << 40, berlin),
            std::nullopt);
}

TEST(RetentionCalculatorTest, TranscriptsFallDueCalendarYearsLater) {
  struct Case {
    DateComponents from;
    std::int64_t years;
    DateComponents due;
  };
  const Case cases[] = {
      {{2024, 2, 29, 9, 15, 0}, 7, {2031, 2, 28, 9, 15, 0}},
      {{2025, 1, 1, 0, 30, 0}, 7, {2032, 1, 1, 0, 30, 0}},
      {{2025, 7, 1, 12, 0, 0}, 0, {2025, 7, 1, 12, 0, 0}},
      {{2025, 7, 1, 12, 0, 0}, -2, {2023, 7, 1, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    RetentionDefaults defaults;
    defaults.transcriptYears = c.years;
    defaults.audioDaysAfterVerification = 999;  // not used for transcripts
    const auto due = RetentionCalculator::transcriptDeletionDate(inBerlin(c.from), defaults, berlin);
    EXPECT_EQ(berlin.components(due), c.due) << c.years;
  }
  const Date from = inBerlin({2025, 7, 1, 12, 0, 0});
  RetentionDefaults none;
  none.transcriptYears = 0;
  EXPECT_EQ(RetentionCalculator::transcriptDeletionDate(from, none, berlin), from);
}

TEST(RetentionCalculatorTest, APeriodBeyondTheCalendarNeverDeletesEarly) {
  const Date from = inBerlin({2025, 7, 1});
  RetentionDefaults forever;
  forever.transcriptYears = std::int64_t{1} << 40;
  const auto due = RetentionCalculator::transcriptDeletionDate(from, forever, berlin);
  EXPECT_TRUE(std::isinf(due.secondsSinceReferenceDate) && due > from);

  RetentionDefaults backwards;
  backwards.transcriptYears = -(std::int64_t{1} << 40);
  EXPECT_EQ(RetentionCalculator::transcriptDeletionDate(from, backwards, berlin), from);
}
