#include "ScreenRuntime/ManualScreenClock.hpp"
#include "ScreenTest/Screen.hpp"
#include "TouchCorrection/Screens/CorrectionPreviews.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchCorrection;
using ScreenTest::Screen;
using ScreenTest::phone;
using TolvaCore::SpeakerID;

namespace {



// The correction screen of one part of the English team meeting, its
// outcomes landing in the sample store.
struct Correction {
  explicit Correction(std::size_t part) : segment(SampleRecording::teamMeetingEnglish().transcript({}).segments().at(part)) {}

  TolvaUI::GalleryScreen screen() {
    return {"touchcorrection.test", "Tolva.TouchCorrection", "CorrectionScreen", [this](QObject* owner) {
              preview = new CorrectionPreview(SampleRecording::teamMeetingEnglish(), clock, segment.id, true, owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(preview->model))}};
            }};
  }

  // Puts the text cursor at a UTF-16 position, as a tap in the text would.
  static void placeCursor(Screen& screen, int position) {
    auto& editor = screen.item("correction-editor");
    editor.forceActiveFocus();
    editor.setProperty("cursorPosition", position);
  }

  ReviewUI::ReviewSegment segment;
  ScreenRuntime::ManualScreenClock clock;
  CorrectionPreview* preview = nullptr;
};

}  // namespace

TEST(CorrectionScreenTest, CorrectsTextAndSpeakerThenSplitsAtTheCursor) {
  // Part 3: "Maybe we could move …", speaker 4, flagged with its last five words unsure.
  Correction correction(2);
  Screen screen(correction.screen(), phone);
  const auto text = QString::fromStdString(correction.segment.text);
  EXPECT_EQ(screen.text("correction-editor"), text);
  EXPECT_TRUE(screen.text("concern-note-0").startsWith("The words “supervision to the morning instead”"));
  EXPECT_EQ(screen.text("concern-note-1"), "It was hard to tell who is speaking here. Check the speaker.");
  EXPECT_TRUE(correction.preview->model->isChecked());
  // No cursor yet: the split row explains itself and does nothing.
  EXPECT_FALSE(screen.item("split-row").isEnabled());
  screen.click("split-row");
  EXPECT_EQ(correction.preview->closes, 0);

  // Six speakers are chips; the second is Uri.
  screen.click("speaker-choice-1");
  EXPECT_TRUE(screen.property("speaker-choice-1", "isSelected").toBool());
  EXPECT_FALSE(screen.property("speaker-choice-3", "isSelected").toBool());

  Correction::placeCursor(screen, static_cast<int>(text.size()));
  screen.type("correction-editor", " Yes");
  EXPECT_EQ(correction.preview->model->draftText(), text + " Yes");
  // The text changed: only the flag's sentence is left.
  EXPECT_EQ(screen.text("concern-note-0"), "It was hard to tell who is speaking here. Check the speaker.");
  EXPECT_FALSE(screen.has("concern-note-1"));

  Correction::placeCursor(screen, 5);
  ASSERT_TRUE(screen.item("split-row").isEnabled());
  screen.click("split-row");
  EXPECT_EQ(correction.preview->closes, 1);
  const auto segments = correction.preview->store.transcript().segments();
  ASSERT_EQ(segments.size(), 9u);
  EXPECT_EQ(segments[2].id, correction.segment.id);
  EXPECT_EQ(segments[2].text, "Maybe");
  EXPECT_EQ(segments[2].speaker, SpeakerID{1});
  EXPECT_EQ(segments[3].speaker, SpeakerID{1});
  EXPECT_TRUE(QString::fromStdString(segments[3].text).endsWith("instead. Yes"));
  // A split never carries the checked mark.
  EXPECT_FALSE(segments[2].isChecked);
}

TEST(CorrectionScreenTest, OriginalTextComesBackAndSavingSendsOnlyTheChanges) {
  Correction correction(2);
  Screen screen(correction.screen(), phone);
  EXPECT_FALSE(screen.isShown("original-section"));
  screen.click("original-row");
  ASSERT_TRUE(screen.isShown("original-section"));
  EXPECT_FALSE(screen.isShown("original-speaker"));
  EXPECT_FALSE(screen.isShown("use-original"));

  screen.click("speaker-choice-0");
  EXPECT_EQ(screen.text("original-speaker"), "Speaker: Speaker 4");
  Correction::placeCursor(screen, 0);
  screen.type("correction-editor", "So ");
  ASSERT_TRUE(screen.isShown("use-original"));
  screen.click("use-original");
  EXPECT_EQ(screen.text("correction-editor"), QString::fromStdString(correction.segment.text));
  EXPECT_FALSE(screen.isShown("use-original"));
  EXPECT_TRUE(screen.text("concern-note-0").startsWith("The words"));

  EXPECT_EQ(screen.text("correction-save"), "Save and go to the next part");
  screen.click("correction-save");
  EXPECT_EQ(correction.preview->closes, 1);
  const auto saved = correction.preview->store.transcript().segment(correction.segment.id);
  EXPECT_EQ(saved->text, correction.segment.text);
  EXPECT_EQ(saved->speaker, SpeakerID{0});
  EXPECT_TRUE(saved->isChecked);
  // Six speakers: no swap row; a part before this one: the merge row.
  EXPECT_FALSE(screen.isShown("swap-row"));
  EXPECT_TRUE(screen.isShown("merge-row"));
}

TEST(CorrectionScreenTest, ReplayPlaysThePartAndStopsAtItsEnd) {
  // Part 5: four words from 292 s to 295 s.
  Correction correction(4);
  Screen screen(correction.screen(), phone);
  auto& playback = correction.preview->playback;
  EXPECT_EQ(screen.text("replay-title"), "Listen to this part");
  screen.click("replay");
  EXPECT_TRUE(playback.isPlaying());
  EXPECT_DOUBLE_EQ(playback.currentTime(), 292);
  EXPECT_EQ(screen.text("replay-title"), "Stop");

  for (int tick = 0; tick < 11; ++tick) correction.clock.advance(ReviewUI::SamplePlayback::tick);
  EXPECT_TRUE(playback.isPlaying());
  EXPECT_DOUBLE_EQ(playback.currentTime(), 294.75);
  correction.clock.advance(ReviewUI::SamplePlayback::tick);
  EXPECT_FALSE(playback.isPlaying());
  EXPECT_DOUBLE_EQ(playback.currentTime(), 295);
  EXPECT_EQ(screen.text("replay-title"), "Listen to this part");

  // Stopped by the button itself.
  screen.click("replay");
  correction.clock.advance(ReviewUI::SamplePlayback::tick);
  screen.click("replay");
  EXPECT_FALSE(playback.isPlaying());
  EXPECT_DOUBLE_EQ(playback.currentTime(), 292.25);
  EXPECT_EQ(screen.text("replay-title"), "Listen to this part");
}
