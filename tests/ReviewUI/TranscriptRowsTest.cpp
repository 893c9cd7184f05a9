#include "ReviewFixtures.hpp"
#include "ReviewUI/TranscriptRows.hpp"

#include <gtest/gtest.h>

using namespace reviewfixtures;
using Kind = TranscriptFilter::Kind;

namespace {

ReviewSegment rs(std::optional<std::int64_t> speaker, double start, bool concern = false, bool bookmarked = false) {
  ReviewSegment s;
  s.id = tolva::TolvaCore::Uuid::random();
  if (speaker) s.speaker = SpeakerID{*speaker};
  s.startSeconds = start;
  if (concern) s.flags = {tolva::TolvaCore::SegmentFlag::lowConfidence};
  s.isBookmarked = bookmarked;
  return s;
}

ReviewTranscript transcriptOf(std::vector<ReviewItem> items, tolva::TolvaCore::TranscriptLayout layout) {
  ReviewTranscript t;
  t.layout = layout;
  t.items = std::move(items);
  t.speakers = {{SpeakerID{1}, {SpeakerLabel::Numbered{2}}, tolva::TolvaCore::SpeakerRole::participant, 0},
                {SpeakerID{9}, {SpeakerLabel::Fixed::audience}, tolva::TolvaCore::SpeakerRole::audience, 1}};
  return t;
}

std::vector<std::size_t> rowShapes(const std::vector<TranscriptRow>& rows) {
  std::vector<std::size_t> shapes;
  for (const auto& row : rows) {
    if (const auto* block = std::get_if<SpeechBlock>(&row.value)) shapes.push_back(10 + block->paragraphs.size());
    else shapes.push_back(row.value.index());
  }
  return shapes;
}

}  // namespace

TEST(TranscriptRowsTest, ProseMergesOneSpeakersSegmentsOnlyUnderAll) {
  using tolva::TolvaCore::TranscriptLayout;
  const auto transcript = transcriptOf({{rs(1, 0)}, {rs(1, 1)}, {rs(1, 2)}, {ReviewPause{3, 1}}, {rs(1, 4)},
                                        {rs(std::nullopt, 5)}, {rs(std::nullopt, 6)}, {rs(9, 7)}},
                                       TranscriptLayout::prose);
  // 10 + n: a speech block of n paragraphs; 2: a question; 3: a pause.
  EXPECT_EQ(rowShapes(TranscriptRows::rows(transcript, {Kind::all})), (std::vector<std::size_t>{13, 3, 11, 12, 2}));
  EXPECT_EQ(rowShapes(TranscriptRows::rows(transcript, {TranscriptFilter::Speaker{SpeakerID{1}}})),
            (std::vector<std::size_t>{11, 11, 11, 11}));
  const auto turns = transcriptOf({{rs(1, 0)}, {rs(9, 1)}}, TranscriptLayout::speakerTurns);
  EXPECT_EQ(rowShapes(TranscriptRows::rows(turns, {Kind::all})), (std::vector<std::size_t>{0, 0}));
  const auto rows = TranscriptRows::rows(transcript, {Kind::all});
  EXPECT_EQ(rows[0].id().id, std::get<SpeechBlock>(rows[0].value).paragraphs[0].id);
}

TEST(TranscriptRowsTest, FiltersCountsAndQueue) {
  using tolva::TolvaCore::TranscriptLayout;
  const ReviewMarker moment{tolva::TolvaCore::Uuid::random(), ReviewMarker::Kind::moment, 2, {}};
  const ReviewMarker question{tolva::TolvaCore::Uuid::random(), ReviewMarker::Kind::question, 3, {}};
  const ReviewChapter chapter{tolva::TolvaCore::Uuid::random(), 1, {}, 0};
  auto checked = rs(1, 5, true);
  checked.isChecked = true;
  const auto transcript = transcriptOf({{chapter}, {rs(1, 1, true)}, {moment}, {question}, {rs(1, 4, false, true)}, {checked},
                                        {rs(9, 6)}, {ReviewPause{7, 1}}, {rs(1, 9, true)}},
                                       TranscriptLayout::speakerTurns);
  EXPECT_EQ(TranscriptRows::rows(transcript, {Kind::toCheck}).size(), 2u);
  EXPECT_EQ(TranscriptRows::rows(transcript, {Kind::marked}).size(), 2u);
  EXPECT_EQ(TranscriptRows::rows(transcript, {Kind::chapters}).size(), 1u);
  EXPECT_EQ(TranscriptRows::rows(transcript, {Kind::questions}).size(), 2u);
  EXPECT_EQ(TranscriptRows::rows(transcript, {Kind::all}).size(), 9u);
  EXPECT_EQ(TranscriptCounts::of(transcript), (TranscriptCounts{2, 1, 1, 1}));

  const CheckQueue queue{CheckQueue::entriesIn(transcript)};
  ASSERT_EQ(queue.entries.size(), 2u);
  struct Case { double at; bool fromStart; std::optional<std::int64_t> ordinal; std::size_t next; };
  const Case cases[] = {{0, true, 1, 0}, {1, false, 1, 1}, {3, false, 2, 1}, {9, false, 2, 0}, {50, false, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(queue.ordinal(c.at, c.fromStart), c.ordinal) << c.at;
    EXPECT_EQ(queue.nextID(c.at, c.fromStart), queue.entries[c.next].id) << c.at;
  }
  EXPECT_EQ(CheckQueue{}.nextID(0, true), std::nullopt);
  EXPECT_EQ(TranscriptCounts::of(transcriptOf({}, TranscriptLayout::prose)), TranscriptCounts{});
}

TEST(TranscriptRowsTest, ChaptersAndPositions) {
  ReviewTranscript transcript;
  transcript.items = {{ReviewChapter{tolva::TolvaCore::Uuid::random(), 1, {}, 10}},
                      {ReviewChapter{tolva::TolvaCore::Uuid::random(), 2, {}, 20}}};
  EXPECT_EQ(transcript.chapterNumber(5), std::nullopt);
  EXPECT_EQ(transcript.chapterNumber(10), 1);
  EXPECT_EQ(transcript.chapterNumber(25), 2);
  EXPECT_EQ(transcript.nextChapter(10)->number, 2);
  EXPECT_EQ(transcript.nextChapter(30)->number, 1);
  const std::vector<double> starts = {0, 5, 5, 9};
  EXPECT_EQ(lastIndex(5, starts), 2u);
  EXPECT_EQ(lastIndex(4.9, starts), 0u);
  EXPECT_EQ(lastIndex(-1, starts), std::nullopt);
  EXPECT_EQ(lastIndex(100, starts), 3u);
  EXPECT_EQ(lastIndex(1, {}), std::nullopt);
}
