#include "SettingsUI/PrivacySettings.hpp"

#include <gtest/gtest.h>

namespace tolva::SettingsUI {
namespace {

using Choices = std::vector<std::int64_t>;
constexpr auto keepForever = RetentionSettings::keepForever;

RetentionSettings standard() { return RetentionSettings(TolvaCore::RetentionDefaults::standard); }

RetentionSettings withMinimum(std::int64_t years) {
  TolvaCore::RetentionDefaults defaults;
  defaults.transcriptYears = years;
  return RetentionSettings(defaults);
}

TEST(RetentionSettings, StandardDefaultsAndTheirChoices) {
  const auto settings = standard();
  EXPECT_EQ(settings.minimumTranscriptYears(), 7);
  EXPECT_EQ(settings.audioDaysAfterApproval(), 30);
  EXPECT_EQ(settings.transcriptYears(), 7);
  EXPECT_FALSE(settings.keepsAudioForever());
  EXPECT_EQ(settings.audioChoices(), (Choices{14, 30, 60, 90, 180, 365, keepForever}));
  EXPECT_EQ(settings.transcriptChoices(), (Choices{7, 10, 15, 20, 25, keepForever}));
}

TEST(RetentionSettings, ChoicesIncludeTheCurrentValueOnce) {
  auto settings = standard();
  settings.setAudioDaysAfterApproval(45);
  EXPECT_EQ(settings.audioChoices(), (Choices{14, 30, 45, 60, 90, 180, 365, keepForever}));
  settings.setAudioKeeping(keepForever);
  EXPECT_EQ(settings.audioChoices(), (Choices{14, 30, 45, 60, 90, 180, 365, keepForever}));

  auto twelve = withMinimum(12);
  EXPECT_EQ(twelve.transcriptChoices(), (Choices{12, 15, 20, 25, keepForever}));
  twelve.setTranscriptYears(40);
  EXPECT_EQ(twelve.transcriptChoices(), (Choices{12, 15, 20, 25, 40, keepForever}));
  EXPECT_EQ(withMinimum(30).transcriptChoices(), (Choices{30, keepForever}));
}

// The stored values at and beyond both ends of each range.
TEST(RetentionSettings, KeepingWritesClampIntoTheirRanges) {
  struct Case {
    std::int64_t written;
    std::int64_t storedDays;
    std::int64_t storedYears;
  };
  for (const auto& c : {Case{-5, 1, 7}, Case{0, 1, 7}, Case{1, 1, 7}, Case{5, 5, 7}, Case{7, 7, 7},
                        Case{50, 50, 50}, Case{51, 51, 50}, Case{365, 365, 50}, Case{400, 365, 50},
                        Case{keepForever - 1, 365, 50}}) {
    auto settings = standard();
    settings.setAudioKeeping(c.written);
    settings.setTranscriptKeeping(c.written);
    EXPECT_EQ(settings.audioDaysAfterApproval(), c.storedDays) << c.written;
    EXPECT_EQ(settings.transcriptYears(), c.storedYears) << c.written;
    EXPECT_FALSE(settings.keepsAudioForever());
    EXPECT_EQ(settings.audioKeeping(), c.storedDays);
  }
}

TEST(RetentionSettings, ForeverKeepsTheCountAndANumberClearsIt) {
  auto settings = standard();
  settings.setAudioKeeping(60);
  settings.setAudioKeeping(keepForever);
  EXPECT_TRUE(settings.keepsAudioForever());
  EXPECT_EQ(settings.audioDaysAfterApproval(), 60);
  EXPECT_EQ(settings.audioKeeping(), keepForever);
  settings.setAudioKeeping(90);
  EXPECT_FALSE(settings.keepsAudioForever());
  EXPECT_EQ(settings.audioKeeping(), 90);

  settings.setTranscriptKeeping(keepForever);
  EXPECT_TRUE(settings.keepsTranscriptsForever());
  EXPECT_EQ(settings.transcriptYears(), 7);
}

TEST(RetentionSettings, DecodingClampsAndDefaultsTheFlags) {
  struct Case {
    const char* json;
    std::int64_t minimum, days, years;
  };
  for (const auto& c : {
           Case{R"({"minimumTranscriptYears":0,"audioDaysAfterApproval":0,"transcriptYears":3})", 1, 1, 3},
           Case{R"({"minimumTranscriptYears":60,"audioDaysAfterApproval":400,"transcriptYears":3})", 50, 365, 50},
           Case{R"({"minimumTranscriptYears":7,"audioDaysAfterApproval":30,"transcriptYears":3})", 7, 30, 7},
           Case{R"({"minimumTranscriptYears":7,"audioDaysAfterApproval":30,"transcriptYears":70,"x":1})", 7, 30, 50},
       }) {
    const auto decoded = RetentionSettings::fromJson(c.json);
    ASSERT_TRUE(decoded) << c.json;
    EXPECT_EQ(decoded->minimumTranscriptYears(), c.minimum) << c.json;
    EXPECT_EQ(decoded->audioDaysAfterApproval(), c.days) << c.json;
    EXPECT_EQ(decoded->transcriptYears(), c.years) << c.json;
    EXPECT_FALSE(decoded->keepsAudioForever());
    EXPECT_FALSE(decoded->keepsTranscriptsForever());
  }
  for (const char* bad : {R"({"minimumTranscriptYears":7,"audioDaysAfterApproval":30})",
                          R"({"minimumTranscriptYears":7,"audioDaysAfterApproval":"30","transcriptYears":7})",
                          R"([1,2])", "not json"})
    EXPECT_FALSE(RetentionSettings::fromJson(bad)) << bad;
}

TEST(PrivacySettings, RoundTripsAndRefusesUnknownChoices) {
  auto settings = PrivacySettings::sample();
  settings.autoLock = AutoLockDelay::fifteenMinutes;
  settings.nameDisplay = NameDisplay::fullNames;
  settings.retention.setAudioKeeping(keepForever);
  const auto json = settings.toJson();
  EXPECT_EQ(json.find("\"unlocksWithBiometry\""), 1u);  // keys in order, the first first
  EXPECT_EQ(PrivacySettings::fromJson(json), settings);

  const std::string retention = R"("retention":{"minimumTranscriptYears":7,"audioDaysAfterApproval":30,"transcriptYears":7})";
  auto with = [&](const std::string& autoLock, const std::string& names, bool cuts) {
    return "{\"unlocksWithBiometry\":true,\"autoLock\":" + autoLock + ",\"nameDisplay\":\"" + names + "\"," +
           retention + (cuts ? ",\"sharesAudioAtSpeechCuts\":false}" : "}");
  };
  EXPECT_TRUE(PrivacySettings::fromJson(with("5", "initialsOnly", true)));
  EXPECT_FALSE(PrivacySettings::fromJson(with("2", "initialsOnly", true)));
  EXPECT_FALSE(PrivacySettings::fromJson(with("5", "initials", true)));
  EXPECT_FALSE(PrivacySettings::fromJson(with("5", "initialsOnly", false)));
}

TEST(PrivacyValues, AutoLockRawValuesSyncSummaryAndStatusEquality) {
  for (const std::int64_t minutes : {0, 1, 5, 15}) EXPECT_EQ(static_cast<std::int64_t>(*autoLockDelay(minutes)), minutes);
  for (const std::int64_t minutes : {-1, 2, 10, 60}) EXPECT_FALSE(autoLockDelay(minutes));

  EXPECT_EQ(PrivacySyncSummary::fromStatus(false, true, true), (PrivacySyncSummary{false, false}));
  EXPECT_EQ(PrivacySyncSummary::fromStatus(true, false, true), (PrivacySyncSummary{true, true}));
  EXPECT_EQ(PrivacySyncSummary::fromStatus(true, false, false), (PrivacySyncSummary{true, false}));

  const auto status = PrivacyStatus::sample(1'000'000'000);
  EXPECT_EQ(*status.voiceSampleDate, 1'000'000'000 - 30 * 86'400);
  auto withoutSample = status;
  withoutSample.voiceSampleDate.reset();
  EXPECT_NE(status, withoutSample);
}

}  // namespace
}  // namespace tolva::SettingsUI
