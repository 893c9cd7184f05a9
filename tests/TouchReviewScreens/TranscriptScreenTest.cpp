#include "ReviewScreenSupport.hpp"
#include "TolvaUI/Theme.hpp"
#include "TouchReview/Samples/ReviewSamples.hpp"

#include <QTest>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchReview;
using namespace tolva::TouchReview::Testing;
using ScreenTest::Screen;

namespace {

// The conversation sample: parts 1, 3 and 6 wait to be checked.
ReviewUI::ReviewTranscript conversation() { return ReviewSamples::conversation(TolvaCore::Date{800'000'000}); }

QString idOf(const ReviewUI::ReviewSegment& segment) { return QString::fromStdString(segment.id.text()); }

// Where a character of a segment's text is drawn, in window coordinates.
QPoint characterPoint(Screen& screen, const ReviewUI::ReviewSegment& segment, int offset) {
  auto& edit = screen.item("segment-text-" + idOf(segment));
  QRectF rect;
  QMetaObject::invokeMethod(&edit, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, offset));
  return edit.mapToScene(rect.center() + QPointF(2, 0)).toPoint();
}

bool inView(Screen& screen, const QString& name) {
  auto& list = screen.item("transcript-text");
  const auto box = screen.item(name).mapRectToItem(&list, QRectF(0, 0, screen.item(name).width(), screen.item(name).height()));
  return box.top() >= -1 && box.bottom() <= list.height() + 1;
}

}  // namespace

TEST(TranscriptScreenTest, FollowsPlaybackUntilScrolledAndComesBack) {
  SampleReview review;
  const auto transcript = conversation();
  // On a small phone the conversation is longer than the list, so there is
  // somewhere to scroll to.
  Screen screen(review.screen(transcript), smallPhone);
  const auto segments = transcript.segments();
  const auto& last = segments.back();

  // Inside the last part: it is playing, its spoken word is marked, and the
  // list has moved down to it.
  review.playback->setCurrentTime(80);
  screen.wait(20);
  EXPECT_EQ(review.model->activeSegment(), idOf(last));
  const auto range = last.characterRange(*last.wordIndex(80));
  auto& edit = screen.item("segment-text-" + idOf(last));
  EXPECT_EQ(edit.property("selectionStart").toInt(), range->first);
  EXPECT_EQ(edit.property("selectionEnd").toInt(), range->second);
  // The playing part is set on its band, once the band has faded in.
  screen.wait(300);
  const auto band = screen.render("segment-" + idOf(last));
  const auto& fill = TolvaUI::Theme::accentFill;
  EXPECT_GT(ScreenTest::countPixels(band, QColor(fill.red, fill.green, fill.blue), 2), band.width() * 10);
  EXPECT_GT(screen.property("transcript-text", "contentY").toDouble(), 0);
  EXPECT_TRUE(inView(screen, "segment-" + idOf(last)));

  // The user drags the list back to the top while the sound plays: it stops
  // following and offers the way back.
  review.playback->setPlaying(true);
  auto& window = screen.host().window();
  // From the list's top edge to its bottom edge, inside the window.
  auto& list = screen.item("transcript-text");
  QPoint at = list.mapToScene({100, 10}).toPoint();
  const int step = static_cast<int>(list.height() - 20) / 12;
  QTest::mousePress(&window, Qt::LeftButton, {}, at);
  for (int moved = 0; moved < 12; ++moved) {
    at += QPoint(0, step);
    QTest::mouseMove(&window, at, 16);
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 16);
  screen.wait(400);
  EXPECT_FALSE(review.model->isFollowing());
  ASSERT_TRUE(screen.isShown("follow-button"));
  review.playback->setCurrentTime(90);
  screen.wait(20);
  EXPECT_FALSE(inView(screen, "segment-" + idOf(last)));

  screen.click("follow-button");
  screen.wait(20);
  EXPECT_FALSE(screen.isShown("follow-button"));
  EXPECT_TRUE(inView(screen, "segment-" + idOf(last)));
}

TEST(TranscriptScreenTest, NextPartOpensEachPartToCheckAndSavingSendsTheChange) {
  SampleReview review;
  const auto transcript = conversation();
  Screen screen(review.screen(transcript), tablet);
  const auto segments = transcript.segments();

  EXPECT_EQ(screen.text("navigator-status"), "Part to check 1 of 3");
  screen.click("navigator-next");
  ASSERT_TRUE(screen.isShown("correction-sheet"));
  EXPECT_EQ(screen.text("correction-text"), QString::fromStdString(segments[1].text));
  EXPECT_DOUBLE_EQ(review.playback->currentTime(), segments[1].startSeconds);
  screen.click("correction-cancel");
  EXPECT_FALSE(screen.isShown("correction-sheet"));
  EXPECT_TRUE(review.edits.empty());

  // From the part just opened, onward to the next one; saving it as it is
  // marks it checked, and nothing else changes.
  screen.click("navigator-next");
  EXPECT_EQ(screen.text("navigator-status"), "Part to check 2 of 3");
  EXPECT_EQ(screen.text("correction-text"), QString::fromStdString(segments[2].text));
  screen.click("correction-save");
  ASSERT_EQ(review.edits.size(), 1u);
  EXPECT_EQ(review.edits[0], (std::vector<ReviewUI::SegmentEdit>{{ReviewUI::SegmentEdit::SetChecked{segments[2].id, true}}}));

  // After the last part, back round to the first.
  screen.click("navigator-next");
  screen.click("correction-cancel");
  screen.click("navigator-next");
  EXPECT_EQ(screen.text("navigator-status"), "Part to check 1 of 3");
}

TEST(TranscriptScreenTest, ChapterNavigatorMovesFromChapterToChapter) {
  SampleReview review;
  const auto transcript = ReviewSamples::lecture(TolvaCore::Date{800'000'000});
  Screen screen(review.screen(transcript), phone);
  EXPECT_EQ(screen.text("navigator-status"), "Chapter 1 of 2");
  screen.click("navigator-next");
  EXPECT_DOUBLE_EQ(review.playback->currentTime(), 300);
  EXPECT_FALSE(review.playback->isPlaying());
  screen.wait(20);
  EXPECT_EQ(screen.text("navigator-status"), "Chapter 2 of 2");
  EXPECT_TRUE(inView(screen, "chapter-" + QString::fromStdString(transcript.chapters()[1].id.text())));
  // Past the last chapter it wraps to the first.
  screen.click("navigator-next");
  EXPECT_DOUBLE_EQ(review.playback->currentTime(), 0);
}

TEST(TranscriptScreenTest, ChipsFilterTheRows) {
  SampleReview review;
  const auto transcript = conversation();
  Screen screen(review.screen(transcript), tablet);
  const auto count = [&] { return screen.property("transcript-text", "count").toInt(); };
  EXPECT_EQ(count(), 8);
  EXPECT_EQ(screen.text("chip-1"), "To check · 3");

  screen.click("chip-1");
  EXPECT_EQ(count(), 3);
  EXPECT_TRUE(screen.property("chip-1", "isSelected").toBool());

  // By speaker: Noa first (three parts), then the second voice (three).
  screen.click("chip-3");
  ASSERT_TRUE(screen.isShown("speaker-chips"));
  EXPECT_EQ(screen.text("speaker-chip-0"), "Noa");
  EXPECT_EQ(count(), 3);
  screen.click("speaker-chip-1");
  EXPECT_TRUE(screen.property("speaker-chip-1", "isSelected").toBool());
  EXPECT_EQ(count(), 3);
  screen.click("chip-3");
  EXPECT_FALSE(screen.isShown("speaker-chips"));
  EXPECT_EQ(count(), 8);
}

TEST(TranscriptScreenTest, ATapPlaysFromTheWordUnderTheFinger) {
  SampleReview review;
  const auto transcript = conversation();
  Screen screen(review.screen(transcript), phone);
  const auto part = transcript.segments()[0];
  const auto text = QString::fromStdString(part.text);

  for (const auto* word : {"beds", "longest"}) {
    const int offset = static_cast<int>(text.indexOf(word));
    QTest::mouseClick(&screen.host().window(), Qt::LeftButton, {}, characterPoint(screen, part, offset + 1));
    const auto index = part.wordIndexAtTextOffset(offset);
    ASSERT_TRUE(index) << word;
    EXPECT_DOUBLE_EQ(review.playback->currentTime(), part.spokenWords[*index].startSeconds) << word;
    EXPECT_TRUE(review.playback->isPlaying());
  }
}

TEST(TranscriptScreenTest, ApprovalAsksFirstAndTheApprovedTranscriptIsOnlyRead) {
  SampleReview review;
  auto transcript = conversation();
  Screen screen(review.screen(transcript), tablet);

  screen.click("approve");
  ASSERT_TRUE(screen.isShown("approval-confirmation"));
  EXPECT_EQ(screen.text("approval-message"), "3 parts are still waiting to be checked. You can approve anyway.");
  screen.click("approval-cancel");
  EXPECT_EQ(review.approvals, 0);
  screen.click("approve");
  screen.click("approval-confirm");
  EXPECT_EQ(review.approvals, 1);
  EXPECT_FALSE(screen.isShown("approval-confirmation"));

  // The application hands back the approved transcript: read only, no
  // to-check chip, holding a part opens nothing.
  screen.click("chip-1");
  transcript.isVerified = true;
  review.model->setTranscript(transcript);
  screen.wait(10);
  EXPECT_EQ(screen.text("navigator-status"), "Transcript checked and approved");
  EXPECT_EQ(screen.text("chip-1"), "Marked · 1");
  EXPECT_EQ(screen.property("transcript-text", "count").toInt(), 8);
  review.model->hold(idOf(transcript.segments()[1]));
  EXPECT_FALSE(screen.isShown("correction-sheet"));

  // "Make corrections" from the approved menu opens correcting again.
  screen.click("approved-menu");
  screen.click("approved-menu-item");
  EXPECT_TRUE(screen.isShown("done-correcting"));
  EXPECT_EQ(screen.text("chip-1"), "To check · 3");
}
