#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/ScoredTurn.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerTurn;
using TolvaCore::Ticks;

ScoredTurn scored(std::int64_t speaker, Ticks start, Ticks end, float strength = 0) {
  return ScoredTurn{SpeakerTurn{SpeakerID{speaker}, SampleRange::unchecked(start, end)}, strength};
}

// (start, end, speakers active in list order) for every visit.
using Visit = std::tuple<Ticks, Ticks, std::vector<std::int64_t>>;

std::vector<Visit> visits(const std::vector<ScoredTurn>& turns) {
  std::vector<Visit> seen;
  ScoredTurn::sweep(turns, [&](Ticks start, Ticks end, const std::vector<ScoredTurn>& active) {
    std::vector<std::int64_t> speakers;
    for (const auto& turn : active) speakers.push_back(turn.turn.speaker.rawValue);
    seen.emplace_back(start, end, speakers);
  });
  return seen;
}

TEST(ScoredTurnTest, TheSweepVisitsEachCoveredIntervalWithItsActiveTurnsInStartOrder) {
  EXPECT_TRUE(visits({}).empty());
  EXPECT_TRUE(visits({scored(0, 5, 5), scored(1, 9, 3)}).empty());
  EXPECT_EQ(visits({scored(2, 40, 60), scored(1, 0, 30), scored(3, 10, 30), scored(4, 10, 10), scored(0, 10, 20)}),
            (std::vector<Visit>{{0, 10, {1}}, {10, 20, {1, 3, 0}}, {20, 30, {1, 3}}, {40, 60, {2}}}));
}

TEST(ScoredTurnTest, OverlapsJoinAcrossTouchingIntervalsButNotAcrossGaps) {
  const std::vector<SpeakerTurn> turns{
      SpeakerTurn{SpeakerID{0}, SampleRange(0, 100)}, SpeakerTurn{SpeakerID{1}, SampleRange(20, 50)},
      SpeakerTurn{SpeakerID{2}, SampleRange(50, 70)}, SpeakerTurn{SpeakerID{1}, SampleRange(80, 90)},
      SpeakerTurn{SpeakerID{0}, SampleRange(95, 120)}};
  EXPECT_EQ(ScoredTurn::overlapRanges(turns),
            (std::vector<SampleRange>{SampleRange(20, 70), SampleRange(80, 90)}));
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
