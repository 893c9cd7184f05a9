#include "Merge/CallMerge.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;
using tolva::TolvaCore::RecordingTrackRole;
using tolva::TolvaCore::SkippedSilence;

namespace {

CallMergeInput call(std::vector<RecognizedWord> systemWords, std::vector<RecognizedWord> microphoneWords) {
  CallMergeInput input;
  input.system.plan.chunks = {chunk(0, 0, 30)};
  input.system.results = {result(0, std::move(systemWords))};
  input.system.diarization.turns = {turn(0, 0, 30)};
  input.system.diarization.speakerCount = 1;
  input.microphonePlan.chunks = {chunk(0, 0, 30)};
  if (!microphoneWords.empty()) input.microphoneResults = {result(0, std::move(microphoneWords))};
  input.owner = SpeakerID{1};
  return input;
}

TrackLevels flatLevels(float energyDB) {
  TrackLevels levels;
  levels.features.hopTicks = 960;
  levels.features.energyDB.assign(1500, energyDB);
  return levels;
}

}  // namespace

TEST(CallMergeTest, SpeakerCountCountsTheOwnerOnce) {
  struct Case { std::vector<SpeakerTurn> exclusive; std::int64_t count; std::int64_t expected; };
  const Case cases[] = {{{}, 0, 1}, {{turn(0, 0, 1), turn(1, 1, 2)}, 3, 4}, {{turn(0, 0, 1), turn(1, 1, 2)}, 0, 2}};
  for (const auto& c : cases) {
    auto input = call({}, {});
    input.system.diarization = {};
    input.system.diarization.exclusiveTurns = c.exclusive;
    input.system.diarization.speakerCount = c.count;
    EXPECT_EQ(mergeCall(input).speakerCount, c.expected);
  }
}

TEST(CallMergeTest, OnlySilencesBothTracksShareArePauses) {
  EXPECT_EQ(sharedPauses({{t(10), t(13)}}, {{t(10.5), t(15)}}), (std::vector<SkippedSilence>{{t(10.5), t(13)}}));
  EXPECT_EQ(sharedPauses({{t(10), t(12)}}, {{t(9), t(14)}}).size(), 1u);
  EXPECT_TRUE(sharedPauses({{t(10), t(12) - 1}}, {{t(9), t(14)}}).empty());
  EXPECT_TRUE(sharedPauses({{t(10), t(20)}}, {}).empty());
  EXPECT_EQ(sharedPauses({{t(40), t(45)}, {t(0), t(5)}}, {{t(1), t(4)}, {t(41), t(50)}}).size(), 2u);
}

TEST(CallMergeTest, TheOtherTrackSpeakingInBetweenStartsATurn) {
  const auto system = std::vector<PlacedWord>{placed("a", 0, 1), placed("b", 2, 3)};
  EXPECT_EQ(turnStarts(system, {placed("m", 1.25, 1.65)}), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(turnStarts(system, {placed("m", 0.8, 1.65)}).empty());
  EXPECT_TRUE(turnStarts({placed("m", 1.25, 1.65)}, system).empty());
}

TEST(CallMergeTest, TheMicrophoneHearingTheFarSideKeepsOnlyTheOwner) {
  auto input = call({word("how", 1, 1.3), word("are", 1.3, 1.6), word("you", 1.6, 2), word("fine", 6, 6.5)},
                    {word("how", 1.1, 1.4), word("are", 1.4, 1.7), word("you", 1.7, 2.1), word("good,", 3, 3.4),
                     word("thanks", 3.4, 4)});
  input.systemLevels = flatLevels(-20);
  input.microphoneLevels = flatLevels(-35);
  const auto transcript = mergeCall(input);
  const auto segments = transcript.segments();
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].track, RecordingTrackRole::system);
  EXPECT_EQ(segments[0].words.size(), 3u);
  EXPECT_EQ(segments[1].track, RecordingTrackRole::microphone);
  EXPECT_EQ(segments[1].speaker, SpeakerID{1});
  EXPECT_EQ(segments[1].text(), "good,thanks");
  EXPECT_EQ(segments[2].words[0].text, "fine");
  EXPECT_EQ(segments[2].speaker, SpeakerID{0});
  EXPECT_EQ(transcript.speakerCount, 2);
}

TEST(CallMergeTest, WithoutMicrophoneResultsOnlyTheSystemRemains) {
  const auto transcript = mergeCall(call({word("hi", 1, 2)}, {}));
  ASSERT_EQ(transcript.segments().size(), 1u);
  EXPECT_EQ(transcript.segments()[0].track, RecordingTrackRole::system);
  EXPECT_EQ(transcript.speakerCount, 2);
}

TEST(CallMergeTest, SegmentsOfBothTracksAtOneTickListTheSystemFirst) {
  const auto transcript = mergeCall(call({word("a", 1, 2)}, {word("b", 1, 2)}));
  const auto segments = transcript.segments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].track, RecordingTrackRole::system);
  EXPECT_EQ(segments[1].track, RecordingTrackRole::microphone);
  EXPECT_FALSE(segments[1].flags.contains(tolva::TolvaCore::SegmentFlag::uncertainSpeaker));
}
