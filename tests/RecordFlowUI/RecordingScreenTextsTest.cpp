#include "RecordFlowUI/RecordingScreenTexts.hpp"

#include <gtest/gtest.h>

using namespace tolva::RecordFlowUI;
using tolva::DeviceCapacity::RecordingSpace::Condition;
using tolva::RecordingControl::ChapterRow;
using tolva::RecordingControl::LevelAdvice;
using tolva::RecordingControl::RecordingContext;
using tolva::RecordingControl::RecordingLevelState;
using tolva::RecordingControl::RecordingPause;
using tolva::RecordingControl::RecordingStopReason;
using tolva::TolvaCore::Marker;
using tolva::TolvaCore::RecordingMode;
using tolva::TolvaCore::SessionType;
using tolva::TolvaCore::Uuid;

TEST(RecordingScreenTextsTest, StatusTextFirstMatchWins) {
  const struct {
    RecordingHold hold;
    bool finishing;
    const char* text;
  } cases[] = {
      {RecordingHold::none(), true, "Saving the recording"},
      {RecordingHold::stopped(RecordingStopReason::noSound), true, "Saving the recording"},
      {RecordingHold::stopped(RecordingStopReason::noSound), false, "Stopped"},
      {RecordingHold::none(), false, "Recording"},
      {RecordingHold::pausedByUser(), false, "Paused"},
      {RecordingHold::interrupted(true, true), false, "Paused \u00B7 phone call"},
      {RecordingHold::interrupted(false, false), false, "Paused \u00B7 another app"},
  };
  for (const auto& c : cases) EXPECT_EQ(statusText(c.hold, c.finishing), c.text);
}

TEST(RecordingScreenTextsTest, ContextLineByModeAndSessionType) {
  EXPECT_EQ(contextLine({"N. S.", RecordingMode::session, SessionType::couple}), "N. S. \u00B7 couple session");
  EXPECT_EQ(contextLine({"N. S.", RecordingMode::session, SessionType::family}), "N. S. \u00B7 family session");
  EXPECT_EQ(contextLine({"Team", RecordingMode::meeting, SessionType::couple}), "Team \u00B7 meeting");
  EXPECT_EQ(contextLine({"Course", RecordingMode::lecture, SessionType::individual}), "Course \u00B7 lecture");
}

TEST(RecordingScreenTextsTest, ClockSizeAndPausedForLine) {
  EXPECT_EQ(clockPointSize(3599.9), 76);
  EXPECT_EQ(clockPointSize(3600), 68);
  EXPECT_EQ(pausedForText(RecordingHold::pausedByUser(), 75.6), "Paused for 1:15");
  EXPECT_EQ(pausedForText(RecordingHold::pausedByUser(), -3), "Paused for 0:00");
  // Not held, or held without a start: the lock line instead.
  EXPECT_EQ(pausedForText(RecordingHold::none(), 12), std::nullopt);
  EXPECT_EQ(pausedForText(RecordingHold::interrupted(true, true), std::nullopt), std::nullopt);
}

TEST(RecordingScreenTextsTest, LevelBarTextAndAdvice) {
  EXPECT_DOUBLE_EQ(levelFraction(-30, false), 0.5);
  EXPECT_DOUBLE_EQ(levelFraction(-30, true), 0);
  EXPECT_EQ(levelValueText(RecordingLevelState::fine), "Sounds good");
  EXPECT_EQ(levelValueText(RecordingLevelState::tooQuiet), "Too quiet");
  EXPECT_EQ(levelValueText(RecordingLevelState::clipping), "Too loud");
  EXPECT_NE(adviceText(LevelAdvice::moveCloserToPatient, true).find("the patient."), std::string::npos);
  EXPECT_NE(adviceText(LevelAdvice::moveCloserToPatient, false).find("the quieter speaker."), std::string::npos);
  EXPECT_EQ(adviceText(LevelAdvice::moveCloserToLecturer, true),
            "The lecturer sounds quiet. You can move the phone a little closer.");
}

TEST(RecordingScreenTextsTest, LowSpaceOnlyWhileRunningLowAndNotFinishing) {
  EXPECT_EQ(lowSpaceText({Condition::RunningLow{7}}, false),
            "This iPhone is almost out of space. About 7 minutes of recording are left; then the recording ends "
            "and is saved.");
  EXPECT_EQ(lowSpaceText({Condition::RunningLow{7}}, true), std::nullopt);
  EXPECT_EQ(lowSpaceText({Condition::Fine{}}, false), std::nullopt);
  EXPECT_EQ(lowSpaceText({Condition::Full{}}, false), std::nullopt);
}

TEST(RecordingScreenTextsTest, InterruptionBannerByCauseAndWhetherItResumes) {
  const auto call = interruptionBanner(true, true);
  EXPECT_EQ(call.symbol, "phone");
  EXPECT_EQ(call.title, "A phone call paused the recording");
  EXPECT_EQ(call.detail.rfind("It carries on by itself when the call ends.", 0), 0u);
  const auto app = interruptionBanner(false, true);
  EXPECT_EQ(app.detail.rfind("It carries on by itself when the other app lets go.", 0), 0u);
  const auto stuck = interruptionBanner(false, false);
  EXPECT_EQ(stuck.symbol, "mic.slash");
  EXPECT_EQ(stuck.title, "Another app is using the microphone");
  EXPECT_EQ(stuck.detail.rfind("The recording will not carry on by itself.", 0), 0u);
  EXPECT_EQ(interruptionBanner(true, false).detail, stuck.detail);
}

TEST(RecordingScreenTextsTest, ChapterTitlesNowWinsOverTitleAndOpening) {
  EXPECT_EQ(chapterTitle({1, std::nullopt, 0, true}), "Chapter 1 \u00B7 now");
  EXPECT_EQ(chapterTitle({3, "Methods", 60, true}), "Chapter 3 \u00B7 now");
  EXPECT_EQ(chapterTitle({1, std::nullopt, 0, false}), "Chapter 1 \u00B7 opening");
  EXPECT_EQ(chapterTitle({1, "Welcome", 0, false}), "Chapter 1 \u00B7 Welcome");
  EXPECT_EQ(chapterTitle({2, std::nullopt, 40, false}), "Chapter 2");
}

TEST(RecordingScreenTextsTest, StoppedColumnTexts) {
  EXPECT_EQ(savedText(0), "0:00 saved on this iPhone");
  EXPECT_EQ(savedText(3725.5), "1:02:05 saved on this iPhone");
  EXPECT_EQ(stoppedReasonText(RecordingStopReason::noSound), "No sound arrived from the microphone.");
  EXPECT_EQ(carryOnTitle(RecordingHold::stopped(RecordingStopReason::storage)),
            "Carry on recording in the same recording");
  EXPECT_EQ(carryOnTitle(RecordingHold::pausedByUser()), "Carry on recording now");
}

TEST(RecordingScreenTextsTest, MarkerSummaryCountsMomentsOrAudienceQuestions) {
  auto marker = [](Marker::Kind kind) { return Marker{Uuid::random(), kind, 0, std::nullopt}; };
  const std::vector<Marker> moments{marker(Marker::Kind::moment), marker(Marker::Kind::moment),
                                    marker(Marker::Kind::moment)};
  EXPECT_EQ(markerSummary(moments, false), "3 moments marked");
  EXPECT_EQ(markerSummary({}, false), std::nullopt);
  const std::vector<Marker> chapters{marker(Marker::Kind::chapter), marker(Marker::Kind::chapter)};
  EXPECT_EQ(markerSummary(chapters, true), std::nullopt);
  EXPECT_EQ(markerSummary({marker(Marker::Kind::chapter), marker(Marker::Kind::audienceQuestion)}, true),
            "1 audience questions marked");
}

TEST(RecordingScreenTextsTest, ControlsByModeAndFinishing) {
  EXPECT_EQ(buttonRowLeastWidth({Marker::Kind::moment}), 310);
  EXPECT_EQ(buttonRowLeastWidth({Marker::Kind::chapter, Marker::Kind::audienceQuestion}), 420);
  EXPECT_EQ(markerButton(Marker::Kind::audienceQuestion), (MarkerButton{"Audience question", "bubble.left"}));
  const struct {
    RecordingMode mode;
    bool therapy;
    bool finishing;
    const char* title;
  } cases[] = {
      {RecordingMode::session, true, false, "Press and hold to end the session"},
      {RecordingMode::session, false, false, "Press and hold to end the recording"},
      {RecordingMode::meeting, true, false, "Press and hold to end the meeting"},
      {RecordingMode::lecture, false, false, "Press and hold to end the lecture"},
      {RecordingMode::conversation, false, false, "Press and hold to end the conversation"},
      {RecordingMode::lecture, true, true, "Saving the recording"},
  };
  for (const auto& c : cases) EXPECT_EQ(holdToFinishTitle(c.mode, c.therapy, c.finishing), c.title);
}

TEST(RecordingScreenTextsTest, ResumedNoteNamesTheGapLength) {
  EXPECT_EQ(resumedNote({10, 75.9, false}), "The recording carried on. The 1:15 gap is marked.");
  EXPECT_EQ(resumedNote({10, 5, true}), "The recording carried on after the call. The 0:05 gap is marked.");
}
