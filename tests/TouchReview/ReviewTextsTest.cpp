#include "TouchReview/HeaderAndFilters.hpp"
#include "TouchReview/Navigators.hpp"
#include "TouchReview/RowTexts.hpp"
#include "TranscriptMaking.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchReview;
using namespace tolva::TouchReview::Testing;
using ReviewUI::CheckQueue;
using ReviewUI::TranscriptCounts;
using ReviewUI::TranscriptFilter;
using TolvaCore::RecordingMode;
using Kind = TranscriptFilter::Kind;

TEST(ConcernTagsTest, FixedOrderAndTheCheckedLabel) {
  const std::set<SegmentFlag> all{SegmentFlag::forcedSeam, SegmentFlag::weakSignal, SegmentFlag::lowConfidence,
                                  SegmentFlag::uncertainSpeaker, SegmentFlag::overlappedSpeech};
  EXPECT_EQ(RowTexts::concerns(segment(0, 1, "x", 0, all)),
            (RowTexts::Concerns{false,
                                {"Overlapping speech", "Speaker uncertain", "Low confidence", "Sounds faint",
                                 "Cut mid-speech"}}));
  EXPECT_EQ(RowTexts::concerns(segment(0, 1, "x", 0, all, true)), (RowTexts::Concerns{true, {}}));

  auto uncertainOnly = segment(0, 1, "x", 0, {}, true);
  uncertainOnly.runs = {{"x", true}};
  EXPECT_EQ(RowTexts::concerns(uncertainOnly), (RowTexts::Concerns{true, {}}));
  // Checked without any concern: nothing at all.
  EXPECT_EQ(RowTexts::concerns(segment(0, 1, "x", 0, {}, true)), (RowTexts::Concerns{}));
}

TEST(RowTextsTest, PausesMarkersAndChapters) {
  const struct {
    double seconds;
    const char* text;
  } pauses[] = {{59.5, "Silence · 1:00"}, {3599.4, "Silence · 59:59"}, {3599.5, "Silence · 1:00:00"}};
  for (const auto& p : pauses) EXPECT_EQ(RowTexts::pause({10, p.seconds}), p.text) << p.seconds;

  using Marker = ReviewUI::ReviewMarker;
  EXPECT_EQ(RowTexts::marker({Uuid::random(), Marker::Kind::moment, 4, "Dosage"}, RecordingMode::session), "Dosage");
  EXPECT_EQ(RowTexts::marker({Uuid::random(), Marker::Kind::moment, 4, ""}, RecordingMode::lecture),
            "A moment you marked in the lecture");
  EXPECT_EQ(RowTexts::marker({Uuid::random(), Marker::Kind::question, 4, {}}, RecordingMode::meeting),
            "A question you marked");

  EXPECT_EQ(RowTexts::chapter(chapter(3, 0)), "Chapter 3");
  EXPECT_EQ(RowTexts::chapter(chapter(3, 0, "")), "Chapter 3");
  EXPECT_EQ(RowTexts::chapter(chapter(3, 0, "Memory")), "Chapter 3 · \u201CMemory\u201D");
}

TEST(CheckNavigatorTest, PlaceOfTheCursorInTheQueue) {
  const CheckQueue queue{{{Uuid::random(), 10}, {Uuid::random(), 20}, {Uuid::random(), 30}}};
  const struct {
    const char* what;
    CheckQueue queue;
    bool verified, reading;
    std::optional<double> cursor;
    bool showsApproval;
    NavigatorRow row;
  } cases[] = {
      {"no cursor: the first", queue, false, false, std::nullopt, true,
       {"Part to check 1 of 3", std::nullopt, "Next part", NavigatorRow::Onward::nextPart}},
      {"between two parts: the next", queue, false, false, 15, true,
       {"Part to check 2 of 3", std::nullopt, "Next part", NavigatorRow::Onward::nextPart}},
      {"at a part's start: its own", queue, false, false, 20, true,
       {"Part to check 2 of 3", std::nullopt, "Next part", NavigatorRow::Onward::nextPart}},
      {"after the last: wraps to 1", queue, false, false, 31, true,
       {"Part to check 1 of 3", std::nullopt, "Next part", NavigatorRow::Onward::nextPart}},
      {"reading ignores the queue", queue, true, true, 15, true,
       {"Transcript checked and approved", "checkmark.seal.fill", "Make corrections", NavigatorRow::Onward::correct}},
      {"reading without approval wording", queue, true, true, 15, false,
       {"Transcript checked and approved", "checkmark.seal.fill", "Edit again", NavigatorRow::Onward::correct}},
      {"correcting, nothing left", {}, true, false, 15, true,
       {"Nothing left to check", std::nullopt, "Done", NavigatorRow::Onward::done}},
      {"before approval, nothing left", {}, false, false, 15, true,
       {"Nothing left to check", std::nullopt, std::nullopt, NavigatorRow::Onward::none}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkNavigator(c.queue, c.verified, c.reading, c.cursor, c.showsApproval), c.row) << c.what;
}

TEST(ChapterNavigatorTest, CountBeforeTheFirstThenTheChaptersOwnNumber) {
  const auto lecture = transcript(RecordingMode::lecture, {{chapter(1, 60)}, {chapter(2, 300)}});
  EXPECT_EQ(chapterNavigator(lecture, 10).status, "2 chapters");
  EXPECT_EQ(chapterNavigator(lecture, 60).status, "Chapter 1 of 2");
  EXPECT_EQ(chapterNavigator(lecture, 900).status, "Chapter 2 of 2");
  EXPECT_EQ(chapterNavigator(lecture, 900).next, "Next chapter");
}

TEST(TranscriptHeaderTest, SubtitleByModeAndStatus) {
  const struct {
    RecordingMode mode;
    bool verified, showsApproval;
    const char* subtitle;
  } cases[] = {
      {RecordingMode::session, false, false, "1 hr, 5 min"},
      {RecordingMode::session, false, true, "1 hr, 5 min · unreviewed draft"},
      {RecordingMode::session, true, false, "1 hr, 5 min · checked and approved"},
      {RecordingMode::lecture, false, true, "1 hr, 5 min · lecturer and audience questions · draft"},
      {RecordingMode::lecture, true, true, "1 hr, 5 min · lecturer and audience questions · approved"},
      {RecordingMode::meeting, false, false, "1 hr, 5 min · 2 speakers found"},
      {RecordingMode::conversation, true, false, "1 hr, 5 min · 2 speakers found · checked and approved"},
  };
  for (const auto& c : cases) {
    auto t = transcript(c.mode, {});
    t.isVerified = c.verified;
    EXPECT_EQ(TranscriptHeaderTexts::of(t, c.showsApproval, "14/12/2026", "Mon 14/12/2026").subtitle, c.subtitle)
        << TolvaCore::rawValue(c.mode);
  }
}

TEST(TranscriptHeaderTest, TitleAndNamingBanner) {
  auto t = transcript(RecordingMode::meeting, {}, {named(0, "Dana"), numbered(1), numbered(2)});
  auto texts = TranscriptHeaderTexts::of(t, true, "14/12/2026", "Mon 14/12/2026");
  EXPECT_EQ(texts.title, "Mon 14/12/2026");
  EXPECT_EQ(texts.namingBanner, "2 speakers have no name yet");
  t.title = "Intake";
  t.speakers = {named(0, "Dana")};
  texts = TranscriptHeaderTexts::of(t, true, "14/12/2026", "Mon 14/12/2026");
  EXPECT_EQ(texts.title, "\u2068Intake\u2069 · 14/12/2026");
  EXPECT_EQ(texts.namingBanner, std::nullopt);
}

namespace {

std::vector<std::string> titles(const std::vector<FilterChip>& chips) {
  std::vector<std::string> result;
  for (const auto& chip : chips) result.push_back(chip.title + (chip.isSelected ? "*" : ""));
  return result;
}

}  // namespace

TEST(FilterChipsTest, ChipsFollowTheLayoutCountsAndFilter) {
  auto prose = transcript(RecordingMode::lecture, {});
  prose.layout = TolvaCore::TranscriptLayout::prose;
  auto turns = transcript(RecordingMode::meeting, {});
  auto session = transcript(RecordingMode::session, {});
  using V = std::vector<std::string>;
  const struct {
    const char* what;
    const ReviewTranscript* transcript;
    TranscriptCounts counts;
    bool showsToCheck;
    TranscriptFilter filter;
    V chips;
  } cases[] = {
      {"prose, nothing to check", &prose, {0, 0, 2, 1}, true, {Kind::all}, V{"Transcript*", "Chapters · 2", "Questions · 1"}},
      {"prose keeps to-check while in force", &prose, {0, 0, 0, 0}, true, {Kind::toCheck}, V{"Transcript", "To check · 0*"}},
      {"prose drops chapters at 0 even in force", &prose, {0, 0, 0, 0}, true, {Kind::chapters}, V{"Transcript"}},
      {"turns show to-check at 0", &turns, {0, 0, 0, 0}, true, {Kind::all}, V{"All*", "To check · 0", "By speaker"}},
      {"turns keep marked while in force", &turns, {0, 0, 0, 0}, false, {Kind::marked}, V{"All", "Marked · 0*", "By speaker"}},
      {"a session has no by-speaker chip", &session, {3, 1, 0, 0}, true, {Kind::all}, V{"All*", "To check · 3", "Marked · 1"}},
      {"an unknown speaker still selects by-speaker", &turns, {0, 0, 0, 0}, false,
       {TranscriptFilter::Speaker{SpeakerID{9}}}, V{"All", "By speaker*"}},
  };
  for (const auto& c : cases) EXPECT_EQ(titles(filterChips(*c.transcript, c.counts, c.showsToCheck, c.filter)), c.chips) << c.what;
}

TEST(FilterChipsTest, BySpeakerTogglesAndSpeakerChipsChoose) {
  const auto meeting = transcript(RecordingMode::meeting, {}, {named(0, "Dana"), named(1, "Eli")});
  auto chips = filterChips(meeting, {}, true, {Kind::all});
  const TranscriptFilter first{TranscriptFilter::Speaker{SpeakerID{0}}};
  EXPECT_EQ(chips.back().filter, first);
  EXPECT_TRUE(speakerChips(meeting, {Kind::all}).empty());

  EXPECT_EQ(titles(speakerChips(meeting, first)), (std::vector<std::string>{"Dana*", "Eli"}));
  EXPECT_EQ(speakerChips(meeting, first)[1].filter, (TranscriptFilter{TranscriptFilter::Speaker{SpeakerID{1}}}));
  EXPECT_EQ(filterChips(meeting, {}, true, first).back().filter, TranscriptFilter{Kind::all});
  EXPECT_EQ(titles(speakerChips(meeting, {TranscriptFilter::Speaker{SpeakerID{7}}})), (std::vector<std::string>{"Dana", "Eli"}));
}
