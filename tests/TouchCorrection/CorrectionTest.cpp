#include "TouchCorrection/CorrectionOutcomes.hpp"
#include "TouchCorrection/CorrectionTexts.hpp"
#include "TouchCorrection/SegmentReplay.hpp"
#include "TouchCorrection/SplitOffset.hpp"
#include "TouchReview/TranscriptMaking.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchCorrection;
using namespace tolva::TouchReview::Testing;
using Edit = ReviewUI::SegmentEdit;

namespace {

// A playback that only records what is asked of it.
struct RecordedPlayback : ReviewUI::TranscriptPlayback {
  double time = 0;
  bool playing = false;
  int pauses = 0;
  double currentTime() const override { return time; }
  double duration() const override { return 100; }
  bool isPlaying() const override { return playing; }
  double rate() const override { return 1; }
  void play() override { playing = true; }
  void pause() override {
    playing = false;
    ++pauses;
  }
  void seek(double seconds) override { time = seconds; }
  void setRate(double) override {}
};

std::optional<std::vector<SelectedRange>> at(std::int64_t position) {
  return std::vector<SelectedRange>{{position, position}};
}

}  // namespace

TEST(SplitOffsetTest, CountsCharactersBeforeTheOneSelectionAndLeavesBothSidesFilled) {
  // "e" + combining acute is one character of two UTF-16 units; the thumbs-up
  // with a skin tone is one character of four.
  const std::string marked = "ae\u0301b";
  const std::string emoji = "a\U0001F44D\U0001F3FDb";
  const struct {
    const char* what;
    std::string text;
    std::optional<std::vector<SelectedRange>> selection;
    std::optional<std::int64_t> offset;
  } cases[] = {
      {"no selection", "ab", std::nullopt, std::nullopt},
      {"before the first character", "ab", at(0), std::nullopt},
      {"between two letters", "ab", at(1), 1},
      {"after the last character", "ab", at(2), std::nullopt},
      {"a span gives its start", "abcd", std::vector<SelectedRange>{{1, 3}}, 1},
      {"two spans", "abcd", std::vector<SelectedRange>{{1, 1}, {2, 2}}, std::nullopt},
      {"past the end of a shortened text", "ab", at(7), std::nullopt},
      {"after a letter with a combining mark", marked, at(3), 2},
      {"after an emoji with a modifier", emoji, at(5), 2},
      {"white space at the ends counts", "  ab", at(3), 3},
  };
  for (const auto& k : cases) EXPECT_EQ(splitOffset(k.text, k.selection), k.offset) << k.what;
}

TEST(CorrectionTextsTest, FlaggedOrUnsurePartsOpenTickedOthersKeepTheirMark) {
  auto flagged = segment(0, 2, "Hi", 0, {SegmentFlag::weakSignal});
  auto unsure = segment(0, 2, "Hi there", 0);
  unsure.runs = {{"Hi", false}, {" there", true}};
  const auto checked = segment(0, 2, "Hi", 0, {}, true);
  const auto plain = segment(0, 2, "Hi", 0);
  EXPECT_TRUE(CorrectionTexts::initialDraft(flagged).isChecked);
  EXPECT_TRUE(CorrectionTexts::initialDraft(unsure).isChecked);
  EXPECT_TRUE(CorrectionTexts::initialDraft(checked).isChecked);
  EXPECT_FALSE(CorrectionTexts::initialDraft(plain).isChecked);
  // Saving a flagged part at once marks it checked and nothing else.
  EXPECT_EQ(CorrectionOutcomes::saved(CorrectionTexts::initialDraft(flagged), flagged),
            (std::vector<Edit>{{Edit::SetChecked{flagged.id, true}}}));
}

TEST(CorrectionTextsTest, UnsureWordsWhileUntouchedThenFlagsInTheirOwnOrder) {
  auto part = segment(0, 2, "We met on Tuesday at noon", 0, {SegmentFlag::forcedSeam, SegmentFlag::overlappedSpeech});
  part.runs = {{"We met on ", false}, {"Tuesday", true}, {" at ", false}, {"noon", true}};
  const std::vector<std::string> expected{
      "Not heard clearly: Tuesday and noon. Listen to make sure.",
      "Two people spoke at once here, so words may be missing.",
      "The recording was cut here without a pause, so a word may be broken or repeated.",
  };
  EXPECT_EQ(CorrectionTexts::concernNotes(part, part.text), expected);
  // Typing hides the unsure words; typing them back shows them again.
  EXPECT_EQ(CorrectionTexts::concernNotes(part, part.text + "!"),
            (std::vector<std::string>{expected[1], expected[2]}));

  part.runs = {{"We met on ", false}, {"Tuesday", true}, {" at noon", false}};
  part.flags = {};
  EXPECT_EQ(CorrectionTexts::concernNotes(part, part.text),
            (std::vector<std::string>{"The words “Tuesday” were not heard clearly. Listen to make sure."}));
  part.runs = {{part.text, false}};
  EXPECT_TRUE(CorrectionTexts::concernNotes(part, part.text).empty());
}

TEST(CorrectionTextsTest, TimeRangeSaveTitleAndTheAppsSpeakerLine) {
  auto part = segment(3725.9, 3731, "Hi", 1);
  EXPECT_EQ(CorrectionTexts::timeRange(part), "1:02:05 to 1:02:11");
  EXPECT_EQ(CorrectionTexts::timeRange(segment(5, 19.6, "Hi")), "00:05 to 00:19");
  EXPECT_EQ(CorrectionTexts::saveTitle(true), "Save and go to the next part");
  EXPECT_EQ(CorrectionTexts::saveTitle(false), "Save");

  const std::vector<ReviewUI::ReviewSpeaker> speakers{named(0, "Dana"), numbered(1)};
  EXPECT_EQ(CorrectionTexts::machineSpeakerLine(part, SpeakerID{1}, speakers), std::nullopt);
  EXPECT_EQ(CorrectionTexts::machineSpeakerLine(part, SpeakerID{0}, speakers), "Speaker: Speaker 2");
  part.machineSpeaker.reset();
  EXPECT_EQ(CorrectionTexts::machineSpeakerLine(part, std::nullopt, speakers), std::nullopt);
  EXPECT_EQ(CorrectionTexts::machineSpeakerLine(part, SpeakerID{0}, speakers), "Speaker: Unknown speaker");

  EXPECT_TRUE(CorrectionTexts::isRightToLeft("he"));
  EXPECT_FALSE(CorrectionTexts::isRightToLeft("en"));
  EXPECT_FALSE(CorrectionTexts::picksSpeakerWithChips(3));
  EXPECT_TRUE(CorrectionTexts::picksSpeakerWithChips(4));
}

TEST(CorrectionOutcomesTest, SplitCarriesTheDraftsChangesButNeverItsCheckedMark) {
  const auto part = segment(0, 2, "Hello there", 0);
  const auto second = Uuid::random();
  EXPECT_EQ(CorrectionOutcomes::split({"Hello there", SpeakerID{0}, true}, part, 5, second),
            (std::vector<Edit>{{Edit::Split{part.id, 5, second}}}));
  EXPECT_EQ(CorrectionOutcomes::split({"Hello you", SpeakerID{1}, true}, part, 5, second),
            (std::vector<Edit>{{Edit::SetText{part.id, "Hello you"}}, {Edit::SetSpeaker{part.id, SpeakerID{1}}},
                               {Edit::Split{part.id, 5, second}}}));
  EXPECT_TRUE(CorrectionOutcomes::saved({"Hello there", SpeakerID{0}, false}, part).empty());
  EXPECT_EQ(CorrectionOutcomes::mergedWithPrevious(part), (std::vector<Edit>{{Edit::MergeWithPrevious{part.id}}}));
}

TEST(SegmentReplayTest, PlaysThePartAndStopsAtItsEnd) {
  RecordedPlayback playback;
  SegmentReplay replay(playback, 10, 14);
  replay.tap();
  EXPECT_TRUE(replay.isReplaying());
  EXPECT_TRUE(playback.playing);
  EXPECT_EQ(playback.time, 10);
  playback.time = 13.9;
  replay.positionChanged();
  EXPECT_EQ(playback.pauses, 0);
  playback.time = 14;  // exactly the end stops
  replay.positionChanged();
  EXPECT_EQ(playback.pauses, 1);
  EXPECT_FALSE(replay.isReplaying());
  // Playback started elsewhere is not stopped at the part's end.
  playback.play();
  playback.time = 20;
  replay.positionChanged();
  EXPECT_EQ(playback.pauses, 1);
}

TEST(SegmentReplayTest, TapStopsAndAPauseElsewhereEndsReplayingWithoutAnotherPause) {
  RecordedPlayback playback;
  playback.playing = true;  // already playing elsewhere: the tap moves to the part
  playback.time = 50;
  SegmentReplay replay(playback, 10, 14);
  replay.tap();
  EXPECT_EQ(playback.time, 10);
  replay.tap();
  EXPECT_FALSE(replay.isReplaying());
  EXPECT_EQ(playback.pauses, 1);

  replay.tap();
  playback.playing = false;
  replay.playingChanged();
  EXPECT_FALSE(replay.isReplaying());
  EXPECT_EQ(playback.pauses, 1);

  // A part that ends where it starts stops at the first position change.
  SegmentReplay empty(playback, 30, 30);
  empty.tap();
  empty.positionChanged();
  EXPECT_FALSE(empty.isReplaying());
  EXPECT_EQ(playback.pauses, 2);
}
