#include "DesktopRecording/MacRecordingSettings.hpp"

#include <gtest/gtest.h>

namespace tolva::DesktopRecording {
namespace {

using TolvaCore::Json;

MacRecordingSettings sample() {
  return {"usb-mic", Capture::MacRecordingSource::macSoundOnly, false,
          ShortcutSet{{{ShortcutAction::markMoment, KeyCombo{0x2E, KeyCombo::control | KeyCombo::shift}},
                       {ShortcutAction::startOrFinishCall, KeyCombo{0x08, KeyCombo::command}}}}};
}

TEST(MacRecordingSettingsTest, IsStoredAsJsonWithTheFieldNames) {
  EXPECT_EQ(TolvaCore::dumpCompact(sample().toJson()),
            R"({"defaultSource":"macSoundOnly","microphoneUID":"usb-mic","shortcuts":{"combos":)"
            R"(["startOrFinishCall",{"keyCode":8,"modifiers":8},"markMoment",{"keyCode":46,"modifiers":5}]},)"
            R"("showsMenuBarItem":false})");
  const MacRecordingSettings plain;
  EXPECT_EQ(TolvaCore::dumpCompact(plain.toJson()),
            R"({"defaultSource":"call","shortcuts":{"combos":[]},"showsMenuBarItem":true})");
  EXPECT_EQ(MacRecordingSettings::fromJson(sample().toJson()), sample());
  EXPECT_EQ(MacRecordingSettings::fromJson(plain.toJson()), plain);
}

TEST(MacRecordingSettingsTest, ValuesThatDoNotReadAreRefused) {
  for (const char* text : {R"({"defaultSource":"phone","shortcuts":{"combos":[]},"showsMenuBarItem":true})",
                           R"({"defaultSource":"call","shortcuts":{"combos":["markMoment"]},"showsMenuBarItem":true})",
                           R"({"defaultSource":"call","shortcuts":{"combos":["dance",{"keyCode":1,"modifiers":0}]},"showsMenuBarItem":true})",
                           R"({"defaultSource":"call","shortcuts":{"combos":[]}})"})
    EXPECT_THROW(MacRecordingSettings::fromJson(Json::parse(text)), TolvaCore::DecodingError) << text;
}

TEST(MacRecordingSettingsTest, ThePreferencesKeepTheSettingsUnderTheirKey) {
  Platform::InMemoryPreferences preferences;
  EXPECT_EQ(MacRecordingSettings::load(preferences), MacRecordingSettings{});
  sample().save(preferences);
  EXPECT_EQ(preferences.value("macRecordingSettings"), sample().toJson());
  EXPECT_EQ(MacRecordingSettings::load(preferences), sample());
  preferences.setValue("macRecordingSettings", Json::parse(R"({"defaultSource":7})"));
  EXPECT_EQ(MacRecordingSettings::load(preferences), MacRecordingSettings{});
}

}  // namespace
}  // namespace tolva::DesktopRecording
