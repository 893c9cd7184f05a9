#include "RecordingScreens/MenuTexts.hpp"
#include "RecordingScreens/RecordingTexts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolva::RecordingScreens {
namespace {

using DesktopRecording::KeyCombo;
using Source = MacRecordingSource;

TEST(RecordingTexts, SourcesModesAndLevelsAreNamedAsOnEveryScreen) {
  struct Case {
    Source source;
    const char* record;
    const char* title;
    const char* detail;
  };
  for (const auto& c : {
           Case{Source::call, "Record Call", "A call or meeting on this computer",
                "Zoom, Google Meet, Teams, Jitsi: the computer\u2019s sound and your microphone."},
           Case{Source::microphoneOnly, "Record Microphone", "Microphone only", "People in the room with you."},
           Case{Source::macSoundOnly, "Record Computer Sound Only", "Computer sound only",
                "A video, a webinar or a podcast, without your microphone."},
       }) {
    EXPECT_EQ(recordTitle(c.source), c.record);
    EXPECT_EQ(sourceTitle(c.source), c.title);
    EXPECT_EQ(sourceDetail(c.source), c.detail);
  }
  EXPECT_EQ(modeTitle(TolvaCore::RecordingMode::session), "Session");
  EXPECT_EQ(modeTitle(TolvaCore::RecordingMode::conversation), "Conversation");
  EXPECT_EQ(levelTitle(Capture::LevelState::fine), "Good");
  EXPECT_EQ(levelTitle(Capture::LevelState::tooQuiet), "Quiet");
  EXPECT_EQ(levelTitle(Capture::LevelState::clipping), "Too loud");
}

TEST(RecordingTexts, AnApplicationIsNamedByItsOwnNameUnlessItStandsForWebContent) {
  EXPECT_EQ(appDisplayName({"org.web", "Firefox", true, true}), "Web browsers and other web content");
  EXPECT_EQ(appDisplayName({"org.web", "", true, false}), "Web browsers and other web content");
  EXPECT_EQ(appDisplayName({"x", "Good", false, false}), "Good");  // a key's text, not looked up
  EXPECT_EQ(appDisplayName({"x", "", false, false}), "");
}

TEST(ElapsedClockText, WholeSecondsInMinutesThenHours) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::pair<double, const char*> cases[] = {
      {5, "0:05"},     {59.9, "0:59"},      {754, "12:34"},  {3599.99, "59:59"},  {3600, "1:00:00"},
      {37230, "10:20:30"}, {-5, "0:00"}, {inf, "0:00"}, {nan, "0:00"},   {65, "1:05"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(elapsedClockText(seconds), text) << seconds;
}

TEST(MenuTexts, HeadlinesTranscriptionLinesAndTheTrayLabel) {
  EXPECT_EQ(headlineText(MenuBarState::NotRecording{}), "Not recording");
  EXPECT_EQ(headlineText(MenuBarState::Recording{Source::microphoneOnly, 65}), "Recording the microphone · 1:05");
  EXPECT_EQ(headlineText(MenuBarState::Recording{Source::call, 3600}), "Recording a call · 1:00:00");
  EXPECT_EQ(headlineText(MenuBarState::Recording{Source::macSoundOnly, 2}), "Recording computer sound · 0:02");
  EXPECT_EQ(headlineText(MenuBarState::Paused{75.4}), "Paused · 1:15");
  EXPECT_EQ(headlineText(MenuBarState::Saving{}), "Saving the recording…");

  struct Case {
    TranscribingProgress progress;
    const char* line;
    const char* label;
  };
  for (const auto& c : {
           Case{{1, 2, 0}, "Transcribing 1 of 2 · 1 min left", "1 min"},
           Case{{1, 3, std::nullopt}, "Transcribing 1 of 3", "1/3"},
           Case{{1, 1, 90}, "Transcribing 1 of 1 · 1 hr, 30 min left", "1 hr, 30 min"},
           Case{{2, 4, 120}, "Transcribing 2 of 4 · 2 hr left", "2 hr"},
       }) {
    EXPECT_EQ(transcribingLine(c.progress), c.line);
    EXPECT_EQ(labelProgressText(c.progress), c.label);
  }
  EXPECT_EQ(labelDescription(12, TranscribingProgress{1, 2, {}}), "Tolva is recording, 0:12");
  EXPECT_EQ(labelDescription(std::nullopt, TranscribingProgress{1, 2, {}}), "Tolva is transcribing");
  EXPECT_EQ(labelDescription(std::nullopt, std::nullopt), "Tolva");
  EXPECT_EQ(itemTitle(MenuBarState::Item::of(MenuBarState::Item::Kind::openTolva)), "Open Tolva");
}

TEST(MenuTexts, OnlyKeysNamedByOneAsciiCharacterBecomeKeyEquivalents) {
  const auto codeOf = [](std::string_view name) {
    for (const auto& key : KeyCombo::keyTable())
      if (key.name == name) return key.keyCode;
    ADD_FAILURE() << name;
    return std::uint16_t{};
  };
  struct Case {
    const char* key;
    std::uint8_t modifiers;
    std::optional<std::string> sequence;
  };
  for (const auto& c : {
           Case{"R", KeyCombo::command | KeyCombo::shift, "Shift+Meta+r"},
           Case{"5", KeyCombo::control | KeyCombo::option, "Ctrl+Alt+5"},
           Case{"=", 0, "="},
           Case{"F5", KeyCombo::command, std::nullopt},
           Case{"Space", KeyCombo::command, std::nullopt},
           Case{"↩", KeyCombo::command, std::nullopt},
       })
    EXPECT_EQ(keyEquivalent({codeOf(c.key), c.modifiers}), c.sequence) << c.key;
}

}  // namespace
}  // namespace tolva::RecordingScreens
