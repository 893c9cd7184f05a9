#include "Merge/KeptSegments.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;
using tolva::TolvaCore::MachineTranscript;
using tolva::TolvaCore::RecordingTrackRole;
using tolva::TolvaCore::TranscriptItem;
using tolva::TolvaCore::TranscriptSegment;

namespace {

TranscriptSegment segment(std::vector<RecognizedWord> words, std::optional<std::int64_t> speaker,
                          std::optional<RecordingTrackRole> track = {}) {
  TranscriptSegment s;
  s.id = tolva::TolvaCore::Uuid::random();
  if (speaker) s.speaker = SpeakerID{*speaker};
  s.range = SampleRange(words.front().range.start, words.back().range.end);
  s.words = std::move(words);
  s.track = track;
  return s;
}

MachineTranscript transcriptOf(std::vector<TranscriptItem> items) {
  MachineTranscript t;
  t.items = std::move(items);
  t.speakerCount = 3;
  return t;
}

}  // namespace

TEST(KeptSegmentsTest, KeptWordsSplitTheNewSegmentAroundThem) {
  const auto a = word("a", 1, 2), b = word("b", 2, 3), c = word("c", 3, 4), d = word("d", 4, 5);
  const auto kept = segment({b, c}, 7);
  const auto other = segment({word("z", 10, 11)}, 0);
  const auto next = transcriptOf({{segment({a, b, c, d}, 2)}, {other}});
  const auto result = KeptSegments::apply({kept}, next);
  ASSERT_EQ(result.items.size(), 4u);
  EXPECT_EQ(result.items[0].segment()->words, std::vector<RecognizedWord>{a});
  EXPECT_EQ(result.items[1].segment()->id, kept.id);
  EXPECT_EQ(result.items[1].segment()->speaker, SpeakerID{2});
  EXPECT_EQ(result.items[2].segment()->words, std::vector<RecognizedWord>{d});
  EXPECT_EQ(result.items[2].segment()->range, SampleRange(t(4), t(5)));
  EXPECT_NE(result.items[2].segment()->id, kept.id);
  EXPECT_EQ(result.items[3].segment()->id, other.id);  // untouched, same id
  EXPECT_EQ(result.speakerCount, 3);
}

TEST(KeptSegmentsTest, TheSpeakerWithMostWordTimeWins) {
  const auto w1 = word("a", 1, 2), w2 = word("b", 2, 2.5), w3 = word("c", 3, 3), w4 = word("d", 5, 6);
  const auto kept = segment({w1, w2, w3, w4}, 9);
  struct Case { const char* name; std::vector<TranscriptItem> items; std::optional<SpeakerID> expected; };
  const Case cases[] = {
      {"more time", {{segment({w1}, 4)}, {segment({w2}, 3)}}, SpeakerID{4}},
      {"equal time: lower id", {{segment({w1}, 4)}, {segment({w4}, 3)}}, SpeakerID{3}},
      {"zero length counts one tick", {{segment({w3}, 5)}}, SpeakerID{5}},
      {"found only without speaker", {{segment({w1}, std::nullopt)}}, SpeakerID{9}},
      {"not found", {}, SpeakerID{9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = KeptSegments::apply({kept}, transcriptOf(c.items));
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].segment()->speaker, c.expected);
  }
}

TEST(KeptSegmentsTest, WordsOfTheOtherTrackAreNotKeptWords) {
  const auto w = word("yes", 1, 2);
  const auto kept = segment({w}, 1, RecordingTrackRole::microphone);
  const auto onSystem = segment({w}, 0, RecordingTrackRole::system);
  const auto result = KeptSegments::apply({kept}, transcriptOf({{onSystem}}));
  ASSERT_EQ(result.items.size(), 2u);
  EXPECT_EQ(result.items[0].segment()->id, onSystem.id);
  EXPECT_EQ(result.items[1].segment()->id, kept.id);
}

TEST(KeptSegmentsTest, PausesAtTheSameTickComeFirstAndNothingKeptChangesNothing) {
  const auto kept = segment({word("a", 1, 2)}, 1);
  const auto result = KeptSegments::apply({kept}, transcriptOf({{tolva::TolvaCore::SkippedSilence{t(1), t(3)}}}));
  ASSERT_EQ(result.items.size(), 2u);
  EXPECT_TRUE(result.items[0].pause());
  const auto unchanged = transcriptOf({{segment({word("a", 1, 2)}, 1)}});
  EXPECT_EQ(KeptSegments::apply({}, unchanged), unchanged);
}
