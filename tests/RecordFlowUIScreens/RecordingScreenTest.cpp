#include "RecordFlowUI/Quick/RecordingScreenModel.hpp"
#include "RecordFlowUI/Quick/SampleRecorder.hpp"
#include "ScreenSupport.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::RecordFlowUI;
using RecordFlowUI::Testing::Clocks;
using RecordFlowUI::Testing::use;
using RecordingControl::RecordingHold;
using RecordingControl::RecordingLevelState;
using RecordingControl::RecordingStopReason;
using ScreenTest::Screen;
using TolvaCore::RecordingMode;

namespace {

const Gallery::ShowOptions tablet{Gallery::Appearance::dark, {820, 1180}};
const Gallery::ShowOptions phone{Gallery::Appearance::dark, {390, 844}};

// A ticking preview recorder on the test's clocks and its screen.
struct Recording {
  Clocks clocks;
  Screen screen;
  SampleRecorder* recorder;
  RecordingScreenModel* model;

  Recording(RecordingMode mode, SampleRecorder::Values values, bool ticking = true,
            const Gallery::ShowOptions& options = tablet)
      : screen("recordflow.recording.conversation", options) {
    auto* owner = &screen.host().root();
    recorder = new SampleRecorder(std::move(values), ticking, clocks.clock, clocks.wallNow, owner);
    model = &use(screen, new RecordingScreenModel({"Clinic team", mode, TolvaCore::SessionType::individual},
                                                  *recorder, true, clocks.clock, clocks.wallNow));
  }
  void advance(double seconds) {
    clocks.advance(seconds);
    screen.wait(1);
  }
  QString text(const char* name) { return screen.text(name); }
};

SampleRecorder::Values at(double elapsed, float levelDB = -30,
                          RecordingLevelState level = RecordingLevelState::fine) {
  SampleRecorder::Values values;
  values.elapsedSeconds = elapsed;
  values.levelDB = levelDB;
  values.levelState = level;
  return values;
}

}  // namespace

TEST(RecordingScreenTest, ClockCrossesTheMinuteAndTheHour) {
  const struct {
    double start;
    const char* before;
    const char* after;
    int pointSizeAfter;
  } cases[] = {{59.55, "0:59", "1:00", 76}, {3599.55, "59:59", "1:00:00", 68}};
  for (const auto& c : cases) {
    Recording r(RecordingMode::conversation, at(c.start));
    EXPECT_EQ(r.text("recording-clock"), c.before);
    EXPECT_EQ(r.model->clockPointSize(), 76);
    r.advance(0.4);
    EXPECT_EQ(r.text("recording-clock"), c.before);
    r.advance(0.1);
    EXPECT_EQ(r.text("recording-clock"), c.after);
    EXPECT_EQ(r.model->clockPointSize(), c.pointSizeAfter);
  }
}

TEST(RecordingScreenTest, LevelBarFillsByDecibelsAndEmptiesWhileInterrupted) {
  const struct {
    float levelDB;
    double fraction;
  } cases[] = {{-60, 0}, {-30, 0.5}, {0, 1}, {-75, 0}, {4, 1}};
  for (const auto& c : cases) {
    Recording r(RecordingMode::conversation, at(0, c.levelDB), false);
    auto& bar = r.screen.item("recording-level-bar");
    auto* fill = bar.findChild<QQuickItem*>("levelFill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->width(), bar.width() * c.fraction, 0.5) << c.levelDB;
  }
  auto values = at(0, -10);
  values.startsInterrupted = true;
  Recording held(RecordingMode::conversation, values, false);
  EXPECT_DOUBLE_EQ(held.model->levelFraction(), 0);
  EXPECT_EQ(held.text("recording-status"), "Paused \u00B7 another app");
  EXPECT_EQ(held.text("recording-interrupted-title"), "Another app is using the microphone");
}

TEST(RecordingScreenTest, PauseCountsTheHoldAndCarryingOnMarksTheGap) {
  Recording r(RecordingMode::conversation, at(30));
  EXPECT_EQ(r.text("recording-status"), "Recording");
  EXPECT_FALSE(r.screen.isShown("recording-carry-on"));
  r.screen.click("recording-pause");
  EXPECT_EQ(r.text("recording-status"), "Paused");
  EXPECT_TRUE(r.screen.isShown("recording-paused-note"));
  EXPECT_EQ(r.text("recording-held-for"), "Paused for 0:00");

  // Held, the recorded time stands still while the hold counts up.
  r.advance(75);
  EXPECT_EQ(r.text("recording-held-for"), "Paused for 1:15");
  EXPECT_EQ(r.text("recording-clock"), "0:30");

  r.screen.click("recording-carry-on");
  EXPECT_EQ(r.text("recording-status"), "Recording");
  EXPECT_EQ(r.text("recording-held-for"), "You can lock the screen. The recording carries on.");
  EXPECT_TRUE(r.screen.isShown("recording-resumed"));
  EXPECT_EQ(r.text("recording-resumed-text"), "The recording carried on. The 1:15 gap is marked.");
  EXPECT_EQ(r.text("recording-timeline-summary"), "One gap of 1:15 is marked.");

  // The note goes after 8 seconds; the timeline stays.
  r.advance(7.9);
  EXPECT_TRUE(r.screen.isShown("recording-resumed"));
  r.advance(0.2);
  EXPECT_FALSE(r.screen.isShown("recording-resumed"));
  EXPECT_TRUE(r.screen.isShown("recording-timeline-summary"));
}

TEST(RecordingScreenTest, MarkingCountsMomentsAtTheirTime) {
  Recording r(RecordingMode::conversation, at(10.25), false);
  QSignalSpy haptics(r.model, &RecordingScreenModel::markersCountChanged);
  EXPECT_FALSE(r.screen.isShown("recording-marker-summary"));
  r.screen.click("recording-mark-0");
  r.screen.click("recording-mark-0");
  EXPECT_EQ(r.text("recording-marker-summary"), "2 moments marked");
  ASSERT_EQ(r.recorder->markers().size(), 2u);
  EXPECT_EQ(r.recorder->markers()[0].tick, 492'000);
  EXPECT_EQ(haptics.size(), 2);
}

TEST(RecordingScreenTest, LectureShowsChaptersAndCountsAudienceQuestions) {
  Recording r(RecordingMode::lecture, at(120), false, phone);
  EXPECT_EQ(r.text("recording-chapter-1"), "Chapter 1 \u00B7 now");
  r.screen.click("recording-mark-1");  // new chapter
  r.screen.click("recording-mark-2");  // audience question
  EXPECT_EQ(r.text("recording-chapter-1"), "Chapter 1 \u00B7 opening");
  EXPECT_EQ(r.text("recording-chapter-2"), "Chapter 2 \u00B7 now");
  EXPECT_EQ(r.text("recording-marker-summary"), "1 audience questions marked");
  EXPECT_FALSE(ScreenTest::isBlank(r.screen.render()));
}

TEST(RecordingScreenTest, HoldToFinishNeedsTheWholePress) {
  Recording r(RecordingMode::meeting, at(300));
  QSignalSpy finished(r.model, &RecordingScreenModel::finished);
  EXPECT_EQ(r.text("recording-hold-title"), "Press and hold to end the meeting");

  // Let go after 1.4 seconds: nothing ends, the fill runs back.
  r.screen.press("recording-hold-to-finish");
  EXPECT_TRUE(r.model->isPressingFinish());
  r.advance(1.4);
  r.screen.release("recording-hold-to-finish");
  EXPECT_FALSE(r.model->isPressingFinish());
  r.advance(3);
  EXPECT_EQ(r.text("recording-status"), "Recording");
  EXPECT_FALSE(r.model->isFinishing());

  // Held for 1.5 seconds: the recording ends once, without a question.
  r.screen.press("recording-hold-to-finish");
  r.advance(1.5);
  r.screen.release("recording-hold-to-finish");
  EXPECT_TRUE(r.model->isFinishing());
  EXPECT_FALSE(r.model->asksToConfirm());
  EXPECT_EQ(r.text("recording-status"), "Saving the recording");
  EXPECT_EQ(r.text("recording-hold-title"), "Saving the recording");
  EXPECT_FALSE(r.model->dotIsLive());
  EXPECT_EQ(finished.size(), 0);
  r.advance(0.4);
  EXPECT_EQ(finished.size(), 1);
  EXPECT_TRUE(r.recorder->isFinished());

  // Busy: another press does nothing.
  r.screen.press("recording-hold-to-finish");
  r.advance(2);
  EXPECT_EQ(finished.size(), 1);
}

TEST(RecordingScreenTest, DriftingPressIsCancelledAndAssistiveEndingAsksFirst) {
  Recording r(RecordingMode::conversation, at(300));
  QSignalSpy finished(r.model, &RecordingScreenModel::finished);
  r.model->pressFinish();
  r.model->moveFinishPress(50, 40);  // 64 points away
  r.advance(2);
  EXPECT_FALSE(r.model->isFinishing());

  r.model->askToConfirm();
  r.screen.click("recording-confirm-keep");
  EXPECT_FALSE(r.model->isFinishing());
  r.model->askToConfirm();
  r.screen.click("recording-confirm-end");
  r.advance(0.5);
  EXPECT_EQ(finished.size(), 1);
}

TEST(RecordingScreenTest, LevelCautionStaysAwayUntilTheLevelChanges) {
  Recording r(RecordingMode::session, at(60, -44, RecordingLevelState::tooQuiet), false);
  EXPECT_EQ(r.text("recording-caution-text"),
            "The sound has been quiet for a while. You can move the phone a little closer to the patient.");
  r.screen.click("recording-caution-dismiss");
  EXPECT_FALSE(r.screen.isShown("recording-caution"));
  // Pausing and carrying on does not bring it back: the level did not change.
  r.screen.click("recording-pause");
  r.screen.click("recording-carry-on");
  EXPECT_FALSE(r.screen.isShown("recording-caution"));
}

TEST(RecordingScreenTest, StoppedRecordingFinishesAndSavesOnce) {
  auto values = at(0);
  values.hold = RecordingHold::stopped(RecordingStopReason::noSound);
  Recording r(RecordingMode::conversation, values);
  QSignalSpy finished(r.model, &RecordingScreenModel::finished);
  EXPECT_TRUE(r.screen.isShown("recording-stopped"));
  EXPECT_FALSE(r.screen.isShown("recording-hold-to-finish"));
  EXPECT_FALSE(r.screen.isShown("recording-pause"));
  EXPECT_EQ(r.text("recording-saved"), "0:00 saved on this iPhone");
  EXPECT_EQ(r.text("recording-stopped-reason"), "No sound arrived from the microphone.");
  r.screen.click("recording-finish-and-save");
  r.screen.click("recording-finish-and-save");
  r.advance(1);
  EXPECT_EQ(finished.size(), 1);
}

TEST(RecordingScreenTest, EveryModeDrawsAtPhoneAndTabletSizes) {
  for (const char* name : {"recordflow.recording.session", "recordflow.recording.meeting",
                           "recordflow.recording.lecture", "recordflow.recording.conversation",
                           "recordflow.recording.call", "recordflow.recording.stopped", "recordflow.type.therapy",
                           "recordflow.conversation", "recordflow.meeting.therapy"}) {
    for (const auto& options : {phone, tablet}) {
      Screen screen(name, options);
      EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << name;
    }
  }
  // On a tablet the column keeps to its readable width.
  Screen wide("recordflow.recording.meeting", tablet);
  EXPECT_LE(wide.item("recording-clock").width(), 600);
}
