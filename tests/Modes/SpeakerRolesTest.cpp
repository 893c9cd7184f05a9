#include "Modes/SpeakerRoles.hpp"

#include "Printers.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

namespace {

SpeakerTurn turn(std::int64_t speaker, Ticks start, Ticks end) { return {SpeakerID{speaker}, SampleRange(start, end)}; }

using Turns = std::vector<SpeakerTurn>;
using Roles = std::map<SpeakerID, SpeakerRole>;
const SpeakerID s0{0}, s1{1}, s2{2}, s5{5}, s7{7};

// Speakers 2, 5 and 7; 5 speaks longest.
Diarization threeSpeakers() {
  Diarization d;
  d.exclusiveTurns = {turn(2, 100, 150), turn(7, 150, 200), turn(5, 300, 600), turn(2, 700, 720)};
  d.turns = {turn(5, 290, 610), turn(2, 100, 150), turn(7, 140, 200), turn(2, 700, 720), turn(9, 400, 410)};
  d.overlaps = {SampleRange(140, 150), SampleRange(400, 410)};
  d.speakerCount = 4;
  d.embeddings = {{s2, {0.1f}}, {s5, {0.5f, 0.25f}}, {s7, {0.7f}}};
  return d;
}

}  // namespace

TEST(SpeakerRolesTest, SpeakingTimeCountsExclusiveTurnsOnly) {
  const auto d = threeSpeakers();
  EXPECT_EQ(SpeakerRoles::speakingTime(d), (std::map<SpeakerID, Ticks>{{s2, 70}, {s5, 300}, {s7, 50}}));
  EXPECT_EQ(SpeakerRoles::dominantSpeaker(d), s5);
  EXPECT_EQ(SpeakerRoles::dominantSpeaker(Diarization::empty()), std::nullopt);
}

TEST(SpeakerRolesTest, ATieGoesToTheSmallerNumber) {
  Diarization d;
  d.exclusiveTurns = {turn(4, 0, 100), turn(-1, 100, 150), turn(3, 150, 200), turn(-1, 300, 350)};
  EXPECT_EQ(SpeakerRoles::dominantSpeaker(d), SpeakerID{-1});
  const auto reduced = SpeakerRoles::reducedToTwoGroups(d);
  EXPECT_EQ(reduced.exclusiveTurns,
            (Turns{turn(1, 0, 100), turn(0, 100, 150), turn(1, 150, 200), turn(0, 300, 350)}));
  EXPECT_EQ(SpeakerRoles::roles(ModePolicy::of(RecordingMode::lecture), d, std::nullopt),
            (Roles{{SpeakerID{-1}, SpeakerRole::lecturer}, {SpeakerID{3}, SpeakerRole::audience},
                   {SpeakerID{4}, SpeakerRole::audience}}));
}

TEST(SpeakerRolesTest, ReducingKeepsTheDominantSpeakerAndEveryoneElse) {
  const auto reduced = SpeakerRoles::reducedToTwoGroups(threeSpeakers());
  // 2 and 7 touch at 150 and become one turn; 2's later turn stays apart.
  EXPECT_EQ(reduced.exclusiveTurns, (Turns{turn(1, 100, 200), turn(0, 300, 600), turn(1, 700, 720)}));
  EXPECT_EQ(reduced.turns, (Turns{turn(1, 100, 200), turn(0, 290, 610), turn(1, 400, 410), turn(1, 700, 720)}));
  EXPECT_EQ(reduced.speakerCount, 2);
  EXPECT_EQ(reduced.embeddings, (std::map<SpeakerID, std::vector<float>>{{s0, {0.5f, 0.25f}}}));
  EXPECT_EQ(reduced.overlaps, threeSpeakers().overlaps);
}

TEST(SpeakerRolesTest, AGapHoweverShortKeepsTurnsApart) {
  auto d = threeSpeakers();
  d.exclusiveTurns[1] = turn(7, 160, 200);
  EXPECT_EQ(SpeakerRoles::reducedToTwoGroups(d).exclusiveTurns,
            (Turns{turn(1, 100, 150), turn(1, 160, 200), turn(0, 300, 600), turn(1, 700, 720)}));
  d.exclusiveTurns[1] = turn(7, 151, 200);
  EXPECT_EQ(SpeakerRoles::reducedToTwoGroups(d).exclusiveTurns.size(), 4u);
}

TEST(SpeakerRolesTest, TurnsAreSortedAndALaterShorterTurnDoesNotShortenTheMerge) {
  Diarization d;
  d.exclusiveTurns = {turn(1, 500, 900), turn(2, 0, 100), turn(3, 50, 80), turn(2, 90, 95), turn(3, 100, 120)};
  const auto reduced = SpeakerRoles::reducedToTwoGroups(d);
  EXPECT_EQ(reduced.exclusiveTurns, (Turns{turn(1, 0, 120), turn(0, 500, 900)}));
}

TEST(SpeakerRolesTest, EqualStartsKeepTheirOrder) {
  Diarization d;
  d.exclusiveTurns = {turn(8, 0, 1000), turn(4, 10, 20), turn(8, 10, 30), turn(4, 10, 15)};
  // Sorted stably: 8 [0,1000), 4 [10,20), 8 [10,30), 4 [10,15); groups 0, 1, 0, 1.
  EXPECT_EQ(SpeakerRoles::reducedToTwoGroups(d).exclusiveTurns,
            (Turns{turn(0, 0, 1000), turn(1, 10, 20), turn(0, 10, 30), turn(1, 10, 15)}));
}

TEST(SpeakerRolesTest, ReducingADiarizationWithOneOrNoSpeaker) {
  EXPECT_EQ(SpeakerRoles::reducedToTwoGroups(Diarization::empty()), Diarization::empty());
  Diarization onlyOverlapping;
  onlyOverlapping.turns = {turn(3, 0, 10), turn(4, 0, 10)};
  onlyOverlapping.speakerCount = 2;
  EXPECT_EQ(SpeakerRoles::reducedToTwoGroups(onlyOverlapping), onlyOverlapping);  // no exclusive turns
  EXPECT_TRUE(SpeakerRoles::roles(ModePolicy::of(RecordingMode::meeting), onlyOverlapping, SpeakerID{3}).empty());

  Diarization alone;
  alone.exclusiveTurns = {turn(6, 0, 10), turn(6, 20, 30)};
  alone.turns = {turn(6, 0, 10), turn(2, 5, 15), turn(6, 20, 30)};
  alone.speakerCount = 2;
  const auto reduced = SpeakerRoles::reducedToTwoGroups(alone);
  EXPECT_EQ(reduced.speakerCount, 1);
  EXPECT_TRUE(reduced.embeddings.empty());  // the dominant speaker had none
  EXPECT_EQ(reduced.turns, (Turns{turn(0, 0, 10), turn(1, 5, 15), turn(0, 20, 30)}));
}

TEST(SpeakerRolesTest, RolesFollowTheLabeling) {
  const auto d = threeSpeakers();  // speaker 9 is only ever heard overlapping
  const auto session = ModePolicy::of(RecordingMode::session);
  const auto meeting = ModePolicy::of(RecordingMode::meeting);
  const auto lecture = ModePolicy::of(RecordingMode::lecture);
  using enum SpeakerRole;
  EXPECT_EQ(SpeakerRoles::roles(session, d, s7), (Roles{{s2, participant}, {s5, participant}, {s7, owner}}));
  EXPECT_EQ(SpeakerRoles::roles(meeting, d, s2), (Roles{{s2, owner}, {s5, participant}, {s7, participant}}));
  EXPECT_EQ(SpeakerRoles::roles(meeting, d, std::nullopt),
            (Roles{{s2, participant}, {s5, participant}, {s7, participant}}));
  EXPECT_EQ(SpeakerRoles::roles(session, d, SpeakerID{9}),
            (Roles{{s2, participant}, {s5, participant}, {s7, participant}}));  // an owner not among them
  EXPECT_EQ(SpeakerRoles::roles(lecture, d, s2), (Roles{{s2, audience}, {s5, lecturer}, {s7, audience}}));
}
