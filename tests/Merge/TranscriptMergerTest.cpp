#include "Merge/TranscriptMerger.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;
using tolva::TolvaCore::Marker;
using tolva::TolvaCore::TranscriptLayout;

namespace {

MergeInput oneChunkInput(std::vector<RecognizedWord> words, double total = 60) {
  MergeInput input;
  input.plan.chunks = {chunk(0, 0, total)};
  input.plan.totalTicks = t(total);
  input.results = {result(0, std::move(words))};
  input.language = tolva::TolvaCore::LanguageCode("he");
  input.modelID = "model";
  return input;
}

Marker markerAt(double seconds) {
  Marker m;
  m.id = tolva::TolvaCore::Uuid::random();
  m.tick = t(seconds);
  return m;
}

std::vector<std::vector<std::string>> segmentTexts(const tolva::TolvaCore::MachineTranscript& transcript) {
  std::vector<std::vector<std::string>> out;
  for (const auto& segment : transcript.segments()) {
    out.emplace_back();
    for (const auto& w : segment.words) out.back().push_back(w.text);
  }
  return out;
}

}  // namespace

TEST(TranscriptMergerTest, WithoutResultsOnlyPausesAndMarkersRemainInOrder) {
  MergeInput input;
  input.plan.chunks = {chunk(0, 5, 10)};
  input.plan.skipped = {{t(10), t(20)}, {0, t(5)}};
  input.markers = {markerAt(12), markerAt(5)};
  const auto transcript = TranscriptMerger::transcript(input);
  ASSERT_EQ(transcript.items.size(), 4u);
  EXPECT_TRUE(transcript.items[0].pause());
  EXPECT_EQ(transcript.items[1].marker()->tick, t(5));
  EXPECT_TRUE(transcript.items[2].pause());
  EXPECT_EQ(transcript.items[3].marker()->tick, t(12));
}

TEST(TranscriptMergerTest, SegmentsEndAtSpeakersMarkersAndSkippedSilences) {
  auto input = oneChunkInput({word("a", 1, 2), word("b", 2, 3), word("c", 3, 4), word("d", 4.2, 5), word("e", 6, 7)});
  input.diarization.turns = {turn(0, 0, 3), turn(1, 3, 10)};
  input.diarization.speakerCount = 2;
  input.markers = {markerAt(6)};
  const auto transcript = TranscriptMerger::transcript(input);
  EXPECT_EQ(segmentTexts(transcript), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}, {"e"}}));
  // At one tick the marker comes before the segment it starts.
  EXPECT_EQ(transcript.items[2].marker()->tick, t(6));
  EXPECT_EQ(transcript.speakerCount, 2);
  EXPECT_EQ(transcript.language.rawValue, "he");
}

TEST(TranscriptMergerTest, TheGapRuleDependsOnTheLayout) {
  auto input = oneChunkInput({word("a", 1, 2), word("b", 12, 13), word("c", 14, 15)});
  input.diarization.turns = {turn(0, 0, 20)};
  input.diarization.speakerCount = 1;
  EXPECT_EQ(segmentTexts(TranscriptMerger::transcript(input)).size(), 1u);
  input.layout = TranscriptLayout::prose;
  EXPECT_EQ(segmentTexts(TranscriptMerger::transcript(input)),
            (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}}));
  // Without turns the gap rule applies in any layout, at exactly 1.5 s.
  auto noTurns = oneChunkInput({word("a", 1, 2), word("b", 3.5, 4), word("c", 5.49, 6)});
  const auto transcript = TranscriptMerger::transcript(noTurns);
  EXPECT_EQ(segmentTexts(transcript), (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}}));
  EXPECT_FALSE(transcript.segments()[0].speaker);
}

TEST(TranscriptMergerTest, AWordAfterASkippedSilenceStartsANewSegment) {
  MergeInput input;
  input.plan.chunks = {chunk(0, 0, 10), chunk(1, 15, 25)};
  input.plan.skipped = {{t(10), t(15)}};
  input.results = {result(0, {word("a", 8, 9)}), result(1, {word("b", 15.5, 16)})};
  input.diarization.turns = {turn(0, 0, 30)};
  const auto transcript = TranscriptMerger::transcript(input);
  EXPECT_EQ(segmentTexts(transcript).size(), 2u);
  EXPECT_TRUE(transcript.items[1].pause());
}

TEST(TranscriptMergerTest, SpeakerCountAndVoiceCheckRanges) {
  auto input = oneChunkInput({word("a", 1, 2), word("b", 2.1, 3)});
  input.diarization.exclusiveTurns = {turn(0, 0, 2), turn(4, 2, 4)};
  input.diarization.speakerCount = 1;
  EXPECT_EQ(TranscriptMerger::transcript(input).speakerCount, 2);
  EXPECT_TRUE(TranscriptMerger::voiceCheckRanges(input).empty());
  input.diarization.speakerCount = 2;
  const auto ranges = TranscriptMerger::voiceCheckRanges(input);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0], SampleRange(t(1), t(2)));
}
