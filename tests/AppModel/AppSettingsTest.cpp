#include "AppModel/AppSettings.hpp"

#include <gtest/gtest.h>

namespace tolva::AppModel {
namespace {

using SettingsUI::AutoLockDelay;

Records::OwnerSettings stored(std::map<std::string, std::string> values, std::int64_t autoLockSeconds = 0) {
  return {"fr", autoLockSeconds, std::nullopt, std::move(values)};
}

TEST(AppSettingsTest, EmptyValuesReadAsTheDefaultsWithTheStoredLanguage) {
  EXPECT_EQ(AppSettings::fromOwner(stored({})), AppSettings::defaults("fr"));
}

TEST(AppSettingsTest, AutoLockSecondsReadAsTheirDelayAndAnythingElseAsImmediately) {
  const std::vector<std::pair<std::int64_t, AutoLockDelay>> cases{
      {60, AutoLockDelay::oneMinute}, {300, AutoLockDelay::fiveMinutes}, {900, AutoLockDelay::fifteenMinutes},
      {0, AutoLockDelay::immediately}, {120, AutoLockDelay::immediately}, {-60, AutoLockDelay::immediately},
      {90, AutoLockDelay::immediately}};
  for (const auto& [seconds, delay] : cases)
    EXPECT_EQ(AppSettings::fromOwner(stored({}, seconds)).privacy.autoLock, delay) << seconds;
}

TEST(AppSettingsTest, EachValueReadsOnlyItsExactFormsAndFallsBackOtherwise) {
  struct Case {
    std::string key, text;
    std::function<bool(const AppSettings&)> holds;
  };
  const std::vector<Case> cases{
      {"appUse", "general", [](auto& s) { return s.appUse == Modes::AppUse::general; }},
      {"appUse", "Therapy", [](auto& s) { return s.appUse == Modes::AppUse::therapy; }},
      {"appUse", "nonsense", [](auto& s) { return s.appUse == Modes::AppUse::therapy; }},
      {"unlocksWithBiometry", "false", [](auto& s) { return s.privacy.unlocksWithBiometry; }},
      {"unlocksWithBiometry", "0", [](auto& s) { return !s.privacy.unlocksWithBiometry; }},
      {"sharesAudioAtSpeechCuts", "0", [](auto& s) { return !s.privacy.sharesAudioAtSpeechCuts; }},
      {"keepsAudioForever", "true", [](auto& s) { return !s.privacy.retention.keepsAudioForever(); }},
      {"keepsAudioForever", "1", [](auto& s) { return s.privacy.retention.keepsAudioForever(); }},
      {"keepsTranscriptsForever", "1", [](auto& s) { return s.privacy.retention.keepsTranscriptsForever(); }},
      {"nameDisplay", "fullNames", [](auto& s) { return s.privacy.nameDisplay == SettingsUI::NameDisplay::fullNames; }},
      {"nameDisplay", "full", [](auto& s) { return s.privacy.nameDisplay == SettingsUI::NameDisplay::initialsOnly; }},
      {"audioDays", "0", [](auto& s) { return s.privacy.retention.audioDaysAfterApproval() == 1; }},
      {"audioDays", "400", [](auto& s) { return s.privacy.retention.audioDaysAfterApproval() == 365; }},
      {"audioDays", "+45", [](auto& s) { return s.privacy.retention.audioDaysAfterApproval() == 45; }},
      {"audioDays", "4 5", [](auto& s) { return s.privacy.retention.audioDaysAfterApproval() == 30; }},
      {"audioDays", "99999999999999999999", [](auto& s) { return s.privacy.retention.audioDaysAfterApproval() == 30; }},
      {"transcriptYears", "3", [](auto& s) { return s.privacy.retention.transcriptYears() == 7; }},
      {"transcriptYears", "60", [](auto& s) { return s.privacy.retention.transcriptYears() == 50; }},
      {"transcriptYears", "-12", [](auto& s) { return s.privacy.retention.transcriptYears() == 7; }},
      {"conversationSpeakers", "13", [](auto& s) { return s.conversationSpeakers == Modes::SpeakerCount::known(2); }},
      {"conversationSpeakers", "many", [](auto& s) { return s.conversationSpeakers == Modes::SpeakerCount::known(2); }},
      {"conversationSpeakers", "detect", [](auto& s) { return s.conversationSpeakers == Modes::SpeakerCount::detect(); }},
      {"conversationSpeakers", "3", [](auto& s) { return s.conversationSpeakers == Modes::SpeakerCount::known(3); }},
      {"defaultFolderID", "not a uuid", [](auto& s) { return !s.defaultFolderID; }},
  };
  for (const auto& entry : cases)
    EXPECT_TRUE(entry.holds(AppSettings::fromOwner(stored({{entry.key, entry.text}})))) << entry.key << "=" << entry.text;
}

TEST(AppSettingsTest, WritingKeepsForeignKeysDropsTheRetiredOneAndReadsBackEqual) {
  auto settings = AppSettings::defaults("de", Modes::AppUse::general);
  settings.privacy.autoLock = AutoLockDelay::fiveMinutes;
  settings.privacy.nameDisplay = SettingsUI::NameDisplay::fullNames;
  settings.privacy.retention.setAudioDaysAfterApproval(45);
  settings.privacy.retention.setKeepsTranscriptsForever(true);
  settings.conversationSpeakers = Modes::SpeakerCount::detect();
  settings.defaultFolderID = TolvaCore::Uuid::random();
  const auto review = TolvaCore::Date{12345};
  const Records::OwnerSettings before{"he", 0, review, {{"other", "kept"}, {"checksSoundBeforeRecording", "1"}}};

  const auto written = settings.ownerSettings(before);
  EXPECT_EQ(written.autoLockSeconds, 300);
  EXPECT_EQ(written.lastMinimizationReviewAt, review);
  EXPECT_EQ(written.values.at("other"), "kept");
  EXPECT_FALSE(written.values.contains("checksSoundBeforeRecording"));
  EXPECT_EQ(written.values.at("defaultFolderID"), settings.defaultFolderID->text());
  EXPECT_EQ(AppSettings::fromOwner(written), settings);

  settings.defaultFolderID.reset();
  EXPECT_FALSE(settings.ownerSettings(written).values.contains("defaultFolderID"));
}

}  // namespace
}  // namespace tolva::AppModel
