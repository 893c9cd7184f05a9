// The words of a recording row: its status, its origin and its detail line
// with the day word chosen in the calendar.
#include "LibraryWindow/DayWords.hpp"
#include "LibraryWindow/RecordingRowText.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

using LibraryUI::LibraryRecording;
using LibraryUI::LibrarySource;
using LibraryUI::ListDay;
using LibraryUI::RecordedOn;
using RecordingRowText::Tone;
using Status = LibraryRecording::Status;
using TolvaCore::Calendar;
using TolvaCore::Date;
using TolvaCore::DateComponents;

const Calendar berlin = Calendar::gregorian("Europe/Berlin");

Date at(int year, int month, int day, int hour = 12, int minute = 0) {
  return *berlin.date(DateComponents{year, month, day, hour, minute, 0});
}

TEST(RecordingRowTextTest, StatusTextsAndTheirTones) {
  struct Case {
    Status status;
    std::optional<RecordingRowText::StatusText> text;
  };
  const std::vector<Case> cases{
      {{Status::Transcribing{}}, {{"Transcribing", Tone::caution}}},
      {{Status::Transcribing{0.5}}, {{"Transcribing 50%", Tone::caution}}},
      {{Status::Transcribing{0.004}}, {{"Transcribing 0%", Tone::caution}}},
      {{Status::ToCheck{1}}, {{"1 to check", Tone::caution}}},
      {{Status::ToCheck{12}}, {{"12 to check", Tone::caution}}},
      {{Status::ToCheck{0}}, std::nullopt},
      {{Status::ToCheck{-2}}, std::nullopt},
      {{Status::Waiting{}}, {{"Waiting", Tone::secondary}}},
      {{Status::WaitingForAnotherDevice{}}, {{"Waiting for another device", Tone::secondary}}},
      {{Status::Ready{}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordingRowText::statusText(c.status, "en"), c.text);
}

TEST(RecordingRowTextTest, SourceTextsInBothStyles) {
  using enum RecordingRowText::SourceStyle;
  struct Case {
    LibrarySource source;
    std::string standaloneText, inlineText;
  };
  const std::vector<Case> cases{
      {{LibrarySource::Microphone{}}, "Microphone", "microphone"},
      {{LibrarySource::Imported{}}, "Imported file", "imported file"},
      {{LibrarySource::App{"Zoom", false}}, "Zoom", "Zoom"},
      {{LibrarySource::App{"Zoom", true}}, "Zoom and microphone", "Zoom and microphone"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordingRowText::sourceText(c.source, standalone, "en"), c.standaloneText);
    EXPECT_EQ(RecordingRowText::sourceText(c.source, inline_, "en"), c.inlineText);
  }
}

TEST(RecordingRowTextTest, TheDayIsCountedInCalendarDays) {
  const Date now = at(2026, 3, 10, 0, 0);  // just after midnight
  struct Case {
    Date date;
    ListDay day;
  };
  const std::vector<Case> cases{
      {at(2026, 3, 10, 0, 0), {ListDay::Today{}}},
      {at(2026, 3, 9, 23, 59), {ListDay::Yesterday{}}},
      {at(2026, 3, 8, 0, 1), {ListDay::Weekday{at(2026, 3, 8, 0, 1)}}},
      {at(2026, 3, 4), {ListDay::Weekday{at(2026, 3, 4)}}},
      {at(2026, 3, 3), {ListDay::OnDate{at(2026, 3, 3), false}}},
      {at(2025, 12, 31), {ListDay::OnDate{at(2025, 12, 31), true}}},
      {at(2026, 3, 11), {ListDay::OnDate{at(2026, 3, 11), false}}},  // tomorrow is not today
  };
  for (const auto& c : cases) EXPECT_EQ(DayWords::listDay(c.date, now, berlin), c.day);

  // Across the spring change, a 23-hour day still counts as one.
  EXPECT_EQ(DayWords::listDay(at(2026, 3, 28, 12), at(2026, 3, 30, 0, 30), berlin),
            (ListDay{ListDay::Weekday{at(2026, 3, 28, 12)}}));
}

TEST(RecordingRowTextTest, DayWordsFollowTheLocale) {
  const Date tuesday = at(2026, 3, 10);
  EXPECT_EQ(DayWords::text({ListDay::Today{}}, "en", berlin), "Today");
  EXPECT_EQ(DayWords::text({ListDay::Yesterday{}}, "en", berlin), "Yesterday");
  EXPECT_EQ(DayWords::text({ListDay::Weekday{tuesday}}, "en", berlin), "Tue");
  EXPECT_EQ(DayWords::text({ListDay::Weekday{tuesday}}, "de", berlin), "Di");
  EXPECT_EQ(DayWords::text({ListDay::OnDate{tuesday, false}}, "en", berlin), "Mar 10");
  EXPECT_EQ(DayWords::text({ListDay::OnDate{tuesday, true}}, "en", berlin), "Mar 10, 2026");
  EXPECT_EQ(DayWords::text({ListDay::OnDate{tuesday, true}}, "de", berlin), "10. März 2026");
}

TEST(RecordingRowTextTest, DetailLineJoinsModeOriginDayAndLength) {
  const Date now = at(2026, 3, 10, 15);
  LibraryRecording recording{TolvaCore::Uuid::random(), "Team", at(2026, 3, 10, 9), 59.6,
                             TolvaCore::RecordingMode::meeting, {LibrarySource::App{"Zoom", true}},
                             {RecordedOn::ThisDevice{}}, std::nullopt, {Status::Ready{}}};
  EXPECT_EQ(RecordingRowText::detailLine(recording, now, "en", berlin),
            "Meeting · Zoom and microphone · Today · 1 min");

  // Made on another device: the device, never the source.
  recording.recordedOn = {RecordedOn::OtherDevice{"Studio laptop"}};
  recording.date = at(2026, 3, 9, 22);
  recording.durationSeconds = 3725;
  EXPECT_EQ(RecordingRowText::detailLine(recording, now, "en", berlin),
            "Meeting · recorded on Studio laptop · Yesterday · 1 hr, 2 min");

  recording.recordedOn = {RecordedOn::ThisDevice{}};
  recording.source = {LibrarySource::Imported{}};
  recording.durationSeconds = -5;
  EXPECT_EQ(RecordingRowText::detailLine(recording, now, "en", berlin),
            "Meeting · imported file · Yesterday · 0 sec");
}

}  // namespace
}  // namespace tolva::LibraryWindow
