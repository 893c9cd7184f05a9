#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/DiarizationMapping.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using DiarizationRuntime::DiarizedSegment;
using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerTurn;

DiarizedSegment segment(std::string label, float start, float end, float quality = 0.5f,
                        std::vector<float> embedding = {}) {
  return DiarizedSegment{std::move(label), start, end, quality, std::move(embedding)};
}

SpeakerTurn turn(std::int64_t speaker, TolvaCore::Ticks start, TolvaCore::Ticks end) {
  return SpeakerTurn{SpeakerID{speaker}, SampleRange(start, end)};
}

TEST(DiarizationMappingTest, NoSegmentsOrNoneKeptGiveTheEmptyDiarization) {
  EXPECT_EQ(DiarizationMapping::makeDiarization({}, {}, 480000), TolvaCore::Diarization::empty());
  const std::vector<DiarizedSegment> unusable{
      segment("A", 10.0f, 11.0f, 0.5f, {1}),  // starts at the end of the source
      segment("B", 3.0f, 3.0f),                // no length
      segment("C", 4.0f, 2.0f),                // backwards
      segment("D", -2.0f, -1.0f),              // wholly before the start
      segment("E", std::nanf(""), 2.0f),
      segment("F", 1.0f, std::numeric_limits<float>::infinity()),
  };
  EXPECT_EQ(DiarizationMapping::makeDiarization(unusable, {{"A", {1, 2}}}, 480000), TolvaCore::Diarization::empty());
}

TEST(DiarizationMappingTest, SecondsBecomeTicksInsideTheSource) {
  struct Case {
    float start;
    float end;
    SampleRange expected;
  };
  const std::vector<Case> cases{
      {1.5f, 2.0f, SampleRange(72000, 96000)},
      {-0.2f, 1.0f, SampleRange(0, 48000)},
      {9.0f, 12.0f, SampleRange(432000, 480000)},
      // To the nearest tick: 48000.96 and 96000.48.
      {1.00002f, 2.00001f, SampleRange(48001, 96000)},
  };
  for (const auto& c : cases) {
    const auto diarization = DiarizationMapping::makeDiarization({segment("A", c.start, c.end)}, {}, 480000);
    ASSERT_EQ(diarization.turns.size(), 1u) << c.start;
    EXPECT_EQ(diarization.turns[0].range, c.expected) << c.start;
  }
}

TEST(DiarizationMappingTest, SpeakersAreNumberedInTheOrderTheyFirstSpeak) {
  struct Case {
    const char* name;
    std::vector<DiarizedSegment> segments;
    std::vector<SpeakerTurn> turns;
  };
  const std::vector<Case> cases{
      {"earlier start first",
       {segment("A", 3, 4), segment("B", 0, 1), segment("A", 5, 6)},
       {turn(0, 0, 48000), turn(1, 144000, 192000), turn(1, 240000, 288000)}},
      {"same start: earlier end first", {segment("A", 0, 2), segment("B", 0, 1)}, {turn(0, 0, 48000), turn(1, 0, 96000)}},
      {"same range: label order", {segment("B", 0, 1), segment("A", 0, 1)}, {turn(0, 0, 48000), turn(1, 0, 48000)}},
  };
  for (const auto& c : cases) {
    const auto diarization = DiarizationMapping::makeDiarization(c.segments, {}, 480000);
    EXPECT_EQ(diarization.turns, c.turns) << c.name;
    EXPECT_EQ(diarization.speakerCount, 2) << c.name;
  }
  // Which label became 0 shows in the embeddings.
  const auto named = DiarizationMapping::makeDiarization({segment("A", 3, 4, 0.5f, {3}), segment("B", 0, 1, 0.5f, {0})},
                                                         {}, 480000);
  EXPECT_EQ(named.embeddings, (std::map<SpeakerID, std::vector<float>>{{SpeakerID{0}, {0}}, {SpeakerID{1}, {3}}}));
}

TEST(DiarizationMappingTest, EachSpeakerTakesItsTableVectorElseItsFirstPieces) {
  const std::vector<DiarizedSegment> segments{
      segment("A", 0, 1, 0.5f, {1, 1}),
      segment("A", 2, 3, 0.5f, {9, 9}),  // later pieces change nothing
      segment("B", 1, 2, 0.5f, {2, 2}),
      segment("C", 3, 4, 0.5f, {}),  // no vector: counted, with turns, without an embedding
      segment("D", 4, 5, 0.5f, {4, 4}),
  };
  const std::map<std::string, std::vector<float>> table{{"B", {7, 7}}, {"D", {}}, {"Z", {5, 5}}};
  const auto diarization = DiarizationMapping::makeDiarization(segments, table, 480000);
  EXPECT_EQ(diarization.speakerCount, 4);
  EXPECT_EQ(diarization.turns.size(), 5u);
  EXPECT_EQ(diarization.embeddings,
            (std::map<SpeakerID, std::vector<float>>{{SpeakerID{0}, {1, 1}}, {SpeakerID{1}, {7, 7}}}));
}

TEST(DiarizationMappingTest, ExclusiveTurnsFollowTheStrongestVoiceAndOverlapsWhereSpeakersMeet) {
  struct Case {
    const char* name;
    std::vector<DiarizedSegment> segments;
    std::vector<SpeakerTurn> exclusive;
    std::vector<SampleRange> overlaps;
  };
  constexpr TolvaCore::Ticks s = 48000;
  const std::vector<Case> cases{
      {"stronger first speaker keeps the overlap",
       {segment("A", 0, 10, 0.9f), segment("B", 5, 15, 0.5f)},
       {turn(0, 0, 10 * s), turn(1, 10 * s, 15 * s)},
       {SampleRange(5 * s, 10 * s)}},
      {"equal strengths: earlier start wins",
       {segment("A", 0, 10, 0.5f), segment("B", 5, 15, 0.5f)},
       {turn(0, 0, 10 * s), turn(1, 10 * s, 15 * s)},
       {SampleRange(5 * s, 10 * s)}},
      {"stronger second speaker takes over",
       {segment("A", 0, 10, 0.9f), segment("B", 5, 15, 0.95f)},
       {turn(0, 0, 5 * s), turn(1, 5 * s, 15 * s)},
       {SampleRange(5 * s, 10 * s)}},
      {"one speaker's touching turns join", {segment("A", 0, 5), segment("A", 5, 10)}, {turn(0, 0, 10 * s)}, {}},
      {"a pause ends a turn", {segment("A", 0, 5), segment("A", 7, 10)}, {turn(0, 0, 5 * s), turn(0, 7 * s, 10 * s)}, {}},
      {"one speaker overlapping itself is no overlap",
       {segment("A", 0, 6, 0.2f), segment("A", 4, 10, 0.8f)},
       {turn(0, 0, 10 * s)},
       {}},
      {"equal strength and start: lower speaker, though later in the list",
       {segment("A", 0, 1, 0.5f), segment("B", 2, 4, 0.5f), segment("A", 2, 6, 0.5f)},
       {turn(0, 0, 1 * s), turn(0, 2 * s, 6 * s)},
       {SampleRange(2 * s, 4 * s)}},
      {"three then two speakers make one overlap",
       {segment("A", 2, 6, 0.9f), segment("B", 2, 4, 0.5f), segment("C", 0, 8, 0.1f)},
       {turn(0, 0, 2 * s), turn(2, 2 * s, 6 * s), turn(0, 6 * s, 8 * s)},
       {SampleRange(2 * s, 6 * s)}},
  };
  for (const auto& c : cases) {
    const auto diarization = DiarizationMapping::makeDiarization(c.segments, {}, 100 * s);
    EXPECT_EQ(diarization.exclusiveTurns, c.exclusive) << c.name;
    EXPECT_EQ(diarization.overlaps, c.overlaps) << c.name;
    EXPECT_EQ(diarization.turns.size(), c.segments.size()) << c.name;
  }
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
