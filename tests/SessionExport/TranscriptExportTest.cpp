#include "SessionExport/TranscriptExport.hpp"

#include <gtest/gtest.h>

namespace tolva::SessionExport {
namespace {

using ReviewUI::ReviewChapter;
using ReviewUI::ReviewItem;
using ReviewUI::ReviewMarker;
using ReviewUI::ReviewPause;
using ReviewUI::ReviewSegment;
using ReviewUI::ReviewSpeaker;
using ReviewUI::ReviewTranscript;
using ReviewUI::SpeakerLabel;
using TolvaCore::SpeakerID;

const auto berlin = TolvaCore::Calendar::gregorian("Europe/Berlin");

// 5 March 2025, 09:07 in Berlin.
TolvaCore::Date march5() { return *berlin.date({2025, 3, 5, 9, 7, 0}); }

ReviewItem segment(double start, std::optional<std::int64_t> speaker, std::string text) {
  ReviewSegment s;
  s.startSeconds = start;
  s.endSeconds = start + 1;
  if (speaker) s.speaker = SpeakerID{*speaker};
  s.text = std::move(text);
  return {s};
}

ReviewItem chapter(std::int64_t number, std::optional<std::string> title) {
  ReviewChapter c;
  c.number = number;
  c.title = std::move(title);
  return {c};
}

ReviewTranscript transcript(std::vector<ReviewItem> items, std::optional<std::string> title = "Intake") {
  ReviewTranscript t;
  t.title = std::move(title);
  t.date = march5();
  t.speakers = {
      {SpeakerID{0}, {SpeakerLabel::Fixed::you}},
      {SpeakerID{1}, {SpeakerLabel::Numbered{2}}},
      {SpeakerID{2}, {SpeakerLabel::Named{"Dr. Ana Lopes"}}},
  };
  t.items = std::move(items);
  return t;
}

TEST(TranscriptExportTest, WritesTheHeaderSegmentsAndChaptersInTheirLayout) {
  const auto t = transcript({
      segment(7.4, 0, "Hello, come in."),
      ReviewItem{ReviewPause{9, 3}},
      ReviewItem{ReviewMarker{{}, ReviewMarker::Kind::moment, 10, "mark"}},
      chapter(1, "Background"),
      segment(750, 1, "Thanks.\nIt has been a week."),
      chapter(2, std::string()),
      segment(3723, 2, "Let us begin."),
  });
  EXPECT_EQ(TranscriptExport::plainText(t, "Ana L.", "en_US", berlin),
            "Ana L. \u00B7 Intake \u00B7 March 5, 2025\n"
            "\n"
            "[00:07] You: Hello, come in.\n"
            "\n"
            "1. Background\n"
            "[12:30] Speaker 2: Thanks.\nIt has been a week.\n"
            "\n"
            "2. \n"
            "[1:02:03] Dr. Ana Lopes: Let us begin.\n");
}

TEST(TranscriptExportTest, HeaderLeavesOutMissingPartsWithoutStraySeparators) {
  struct Case {
    std::string heading;
    std::optional<std::string> title;
    std::string expected;
  };
  const Case cases[] = {
      {"", std::nullopt, "March 5, 2025\n\n"},
      {"", "", "March 5, 2025\n\n"},
      {"", "Intake", "Intake \u00B7 March 5, 2025\n\n"},
      {"Ana L.", std::nullopt, "Ana L. \u00B7 March 5, 2025\n\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranscriptExport::plainText(transcript({}, c.title), c.heading, "en_US", berlin), c.expected)
        << c.heading << "|" << c.title.value_or("(none)");
  }
}

TEST(TranscriptExportTest, DateIsTheLocalDayOfTheCalendarsTimeZone) {
  // 23:59 on 31 December in Berlin is already 1 January in Tokyo and still
  // 31 December in UTC.
  const auto t = [] {
    auto value = transcript({}, std::nullopt);
    value.date = *berlin.date({2024, 12, 31, 23, 59, 0});
    return value;
  }();
  EXPECT_EQ(TranscriptExport::plainText(t, "", "en_US", berlin), "December 31, 2024\n\n");
  EXPECT_EQ(TranscriptExport::plainText(t, "", "en_US", TolvaCore::Calendar::gregorian("Asia/Tokyo")),
            "January 1, 2025\n\n");
}

TEST(TranscriptExportTest, ClockCutsToWholeSecondsAndSwitchesToHoursAtOneHour) {
  struct Case {
    double start;
    std::string clock;
  };
  const Case cases[] = {{0, "00:00"},        {-0.5, "00:00"},      {59.99, "00:59"},
                        {3599.9, "59:59"},   {3600, "1:00:00"},    {36000 + 61, "10:01:01"}};
  for (const auto& c : cases) {
    const auto t = transcript({segment(c.start, 0, "x")}, std::nullopt);
    const auto text = TranscriptExport::plainText(t, "", "en_US", berlin);
    EXPECT_EQ(text, "March 5, 2025\n\n[" + c.clock + "] You: x\n") << c.start;
  }
}

TEST(TranscriptExportTest, SegmentWithoutAKnownSpeakerIsAnUnknownSpeaker) {
  const auto t = transcript({segment(1, std::nullopt, "a"), segment(2, 9, "b")}, std::nullopt);
  EXPECT_EQ(TranscriptExport::plainText(t, "", "en_US", berlin),
            "March 5, 2025\n\n[00:01] Unknown speaker: a\n[00:02] Unknown speaker: b\n");
}

TEST(TranscriptExportTest, ChapterFirstStillHasItsEmptyLineAndPausesLeaveNoLines) {
  const auto t = transcript({ReviewItem{ReviewPause{0, 2}}, chapter(1, std::nullopt), segment(3, 0, "a"),
                             ReviewItem{ReviewMarker{{}, ReviewMarker::Kind::question, 4, std::nullopt}}},
                            std::nullopt);
  EXPECT_EQ(TranscriptExport::plainText(t, "", "en_US", berlin), "March 5, 2025\n\n\n1.\n[00:03] You: a\n");
}

TEST(TranscriptExportTest, AnotherLocaleChangesOnlyTheDate) {
  const auto t = transcript({segment(7, 1, "Hallo"), chapter(3, "Ziele")}, std::nullopt);
  EXPECT_EQ(TranscriptExport::plainText(t, "Mappe", "de_DE", berlin),
            "Mappe \u00B7 5. M\u00E4rz 2025\n\n[00:07] Speaker 2: Hallo\n\n3. Ziele\n");
}

}  // namespace
}  // namespace tolva::SessionExport
