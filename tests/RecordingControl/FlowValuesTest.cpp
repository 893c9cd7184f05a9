#include "RecordingControl/FlowValues.hpp"
#include "RecordingControl/LevelCaution.hpp"

#include <gtest/gtest.h>

namespace tolva::RecordingControl {
namespace {

using Fact = SessionRow::Fact;
using Fate = SessionRow::AudioFate;
using Level = RecordingLevelState;
using State = SessionRow::State;

SessionRow row(State state, Fate audio, std::int64_t toCheck = 0, std::int64_t moments = 0,
               std::optional<std::string> title = "Visit") {
  return SessionRow(TolvaCore::Uuid::random(), std::move(title), TolvaCore::Date{1}, 90, state, toCheck, moments, audio,
                    std::nullopt, std::nullopt, false);
}

TEST(SessionRowTest, ABlankTitleIsNoneAndAnyOtherIsKeptAsGiven) {
  EXPECT_EQ(row(State::verified, {Fate::Kept{}}, 0, 0, "   \n").title, std::nullopt);
  EXPECT_EQ(row(State::verified, {Fate::Kept{}}, 0, 0, "\u2003\t").title, std::nullopt);
  EXPECT_EQ(row(State::verified, {Fate::Kept{}}, 0, 0, " Visit ").title, " Visit ");
}

TEST(SessionRowTest, FactsFollowTheState) {
  const Fact length{Fact::Length{90}};
  const std::vector<std::pair<SessionRow, std::vector<Fact>>> table{
      {row(State::processing, {Fate::Kept{}}, 3, 3), {length, {Fact::Preparing{}}}},
      {row(State::waitingForTranscript, {Fate::Kept{}}, 3, 3), {length}},
      {row(State::toReview, {Fate::Kept{}}, 0, 2), {length, {Fact::MarkedMoments{2}}}},
      {row(State::toReview, {Fate::Kept{}}, 4, 1), {length, {Fact::ToCheck{4}}, {Fact::MarkedMoments{1}}}},
      {row(State::verified, {Fate::DeletesIn{-3}}, 4, 1), {length, {Fact::AudioDeletesIn{0}}}},
      {row(State::verified, {Fate::DeletesIn{12}}), {length, {Fact::AudioDeletesIn{12}}}},
      {row(State::verified, {Fate::Deleted{}}), {length, {Fact::TranscriptOnly{}}}},
      {row(State::verified, {Fate::Kept{}}, 4, 1), {length}},
  };
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].first.facts(), table[i].second) << "row " << i;
}

TEST(LevelAdviceTest, TheAdviceDependsOnPlacementOnlyWhenTooQuiet) {
  using P = Modes::PlacementAdvice;
  for (auto placement : {P::nearQuieterSpeaker, P::centreOfTable, P::nearLecturer}) {
    EXPECT_EQ(levelAdvice(Level::fine, placement), LevelAdvice::keepInPlace);
    EXPECT_EQ(levelAdvice(Level::clipping, placement), LevelAdvice::moveFurtherAway);
  }
  EXPECT_EQ(levelAdvice(Level::tooQuiet, P::nearQuieterSpeaker), LevelAdvice::moveCloserToPatient);
  EXPECT_EQ(levelAdvice(Level::tooQuiet, P::centreOfTable), LevelAdvice::moveToCentreOfTable);
  EXPECT_EQ(levelAdvice(Level::tooQuiet, P::nearLecturer), LevelAdvice::moveCloserToLecturer);
}

TEST(CautionTrackerTest, ADismissedCautionReturnsWithItsProblem) {
  CautionTracker tracker;
  EXPECT_EQ(tracker.caution(Level::fine), std::nullopt);
  EXPECT_EQ(tracker.caution(Level::tooQuiet), Level::tooQuiet);
  tracker.dismiss(Level::tooQuiet);
  tracker.levelChanged(Level::tooQuiet);
  EXPECT_EQ(tracker.caution(Level::tooQuiet), std::nullopt);
  tracker.levelChanged(Level::fine);
  tracker.levelChanged(Level::tooQuiet);
  EXPECT_EQ(tracker.caution(Level::tooQuiet), Level::tooQuiet);

  tracker.dismiss(Level::tooQuiet);
  tracker.levelChanged(Level::clipping);
  EXPECT_EQ(tracker.caution(Level::clipping), Level::clipping);
  tracker.levelChanged(Level::tooQuiet);
  EXPECT_EQ(tracker.caution(Level::tooQuiet), Level::tooQuiet);

  tracker.dismiss(Level::fine);
  EXPECT_EQ(tracker.dismissed(), std::nullopt);
}

TEST(FolderRefTest, TheCodeTellsFoldersApart) {
  const auto id = TolvaCore::Uuid::random();
  EXPECT_NE((FolderRef{id, TolvaCore::FolderKind::patient, "A", "P-1"}),
            (FolderRef{id, TolvaCore::FolderKind::patient, "A", "P-2"}));
}

}  // namespace
}  // namespace tolva::RecordingControl
